#pragma once
#include <glm/glm.hpp>

#include "platform/input/Key.h"

namespace bl {

// Something a device (or a script) did, already in the game's terms: keys by code,
// positions in UI units, stick values in -1..1 with up positive, acceleration in g.
struct InputEvent {
  enum class Type {
    None,
    KeyDown,
    KeyUp,
    PointerDown,        // id, position
    PointerMove,        // id, position, delta
    PointerUp,          // id, position
    MouseMotion,        // position, delta (whether or not a button is held)
    MouseWheel,         // delta.y in notches, away from the user positive
    ControllerAxis,     // id (controller), axis, value
    ControllerButton,   // id, button, value 1 down / 0 up
    ControllerRemoved,  // id
    Acceleration,       // acceleration
    FocusLost,          // everything held is let go
  };
  enum class Axis { LeftX, LeftY, LeftTrigger, RightTrigger };
  enum class Button { A };

  Type type = Type::None;
  Key key = Key::None;
  int id = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  Axis axis = Axis::LeftX;
  Button button = Button::A;
  float value = 0.0f;
  glm::vec3 acceleration{0.0f};

  static InputEvent KeyDown(Key k) { return {.type = Type::KeyDown, .key = k}; }
  static InputEvent KeyUp(Key k) { return {.type = Type::KeyUp, .key = k}; }
  static InputEvent Pointer(Type t, int id, glm::vec2 pos, glm::vec2 delta = {}) {
    return {.type = t, .id = id, .position = pos, .delta = delta};
  }
  static InputEvent Mouse(glm::vec2 pos, glm::vec2 delta) {
    return {.type = Type::MouseMotion, .position = pos, .delta = delta};
  }
  static InputEvent Wheel(float notches) {
    return {.type = Type::MouseWheel, .delta = {0.0f, notches}};
  }
  static InputEvent Stick(int controller, Axis a, float v) {
    return {.type = Type::ControllerAxis, .id = controller, .axis = a, .value = v};
  }
  static InputEvent Pad(int controller, Button b, bool down) {
    return {
        .type = Type::ControllerButton, .id = controller, .button = b, .value = down ? 1.0f : 0.0f};
  }
  static InputEvent Accel(glm::vec3 g) { return {.type = Type::Acceleration, .acceleration = g}; }
};

}  // namespace bl
