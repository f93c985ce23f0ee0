#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/PointerSpace.h"

namespace bl {

// Keys, named axes, pointers and the accelerometer, as the game reads them during a frame.
//
// The app loop, once per frame, before any game code of the frame runs:
//   Input::BeginFrame(unscaledDt);     // this frame's edges and pointer events start empty
//   for each device event: Input::Handle(event);   // see InputBackend for SDL events
// Then GetKeyDown/GetKeyUp report the edges fed since BeginFrame, pointerEvents() lists
// this frame's pointer events in order, and axes have moved by this frame's time.
// Scripts feed the same Handle() (keys, pointers) or hold values with the overrides below.
//
// Axes (docs/input.md):
//   "Horizontal"  Left/A -1, Right/D +1, eased; controller left stick x
//   "Vertical"    Down/S -1, Up/W +1, eased; controller left stick y, right minus left trigger
//   "Jump"        Space; controller A
//   "Mouse X", "Mouse Y"   pointer movement this frame (the mouse, or the first finger),
//                          0.1 per UI unit, right and up positive
//   "Mouse ScrollWheel"    0.1 per wheel notch this frame
// Where a keyboard and a controller both give a value, the larger one counts.
class Input {
 public:
  // The game's side.
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // An unknown name is reported once and reads 0.
  static float GetAxis(std::string_view name);
  // Without the keyboard easing: -1, 0 or 1 from keys.
  static float GetAxisRaw(std::string_view name);
  static bool IsAxisName(std::string_view name);
  // Pointer ids run from 0 below this: the mouse and ten fingers.
  static constexpr int kPointerCount = 11;
  // In g, x to the right of the screen, y up it, z out of it: lying flat reads (0, 0, -1).
  // Desktop stand-in without a sensor: Q tilts left, E tilts right.
  static glm::vec3 acceleration();
  static glm::vec2 mousePosition();
  static const std::vector<PointerEvent>& pointerEvents();
  static bool IsPointerDown(int id);
  static glm::vec2 pointerPosition(int id);

  // The engine's side.
  static void BeginFrame(float unscaledDt);
  static void Handle(const InputEvent& event);
  static void SetPointerSpace(const PointerSpace& space);
  static const PointerSpace& pointerSpace();

  // Automation: the value holds every frame until changed or cleared. False for an unknown
  // axis name.
  static bool SetAxisOverride(std::string_view name, float value);
  static void ClearAxisOverride(std::string_view name);
  // The accelerometer's x in g (y 0, z making a unit vector), held until cleared.
  static void SetTiltOverride(float x);
  static void ClearTiltOverride();

  // Back to nothing held, no overrides, no events (a fresh run; tests).
  static void Reset();
};

}  // namespace bl
