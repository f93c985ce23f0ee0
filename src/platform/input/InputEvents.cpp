/*
 * Translates SDL events into InputEvent values, or nothing when the game has no use for them.
 * Translate is the entry point: it picks the case by event type, sends controller events to the
 * helpers above it, and maps pointer positions and movements through the given PointerSpace. Only
 * touches and going to the background change state: a finger takes a slot when it comes down, is
 * looked up by its moves and gives the slot back when it lifts.
 */
#include "platform/input/InputEvents.h"

#include <SDL.h>

#include <algorithm>

namespace bl {
namespace {
// Reads the first display only; an unknown orientation counts as portrait.
ScreenTurn CurrentTurn() {
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE:
      return ScreenTurn::Landscape;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return ScreenTurn::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return ScreenTurn::PortraitFlipped;
    default:
      return ScreenTurn::Portrait;
  }
}

float StickValue(Sint16 v) {
  // The negative side reaches one further: -32768 / 32767 is just below -1, so it is clamped.
  return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
}

std::optional<InputEvent> ControllerButton(const SDL_ControllerButtonEvent& b) {
  const bool down = b.type == SDL_CONTROLLERBUTTONDOWN;
  // Buttons that stand for keys carry no controller id, so the same button on two controllers
  // gives the same key events.
  auto key = [down](Key k) { return down ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k); };
  switch (b.button) {
    case SDL_CONTROLLER_BUTTON_A:
      return InputEvent::Pad(b.which, InputEvent::Button::A, down);
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return key(Key::Escape);
    // The cab's two buttons: Start is the ignition key I, Y the doors key O.
    case SDL_CONTROLLER_BUTTON_START:
      return key(Key::I);
    case SDL_CONTROLLER_BUTTON_Y:
      return key(Key::O);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return key(Key::Up);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return key(Key::Down);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return key(Key::Left);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return key(Key::Right);
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> ControllerAxis(const SDL_ControllerAxisEvent& a) {
  switch (a.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return InputEvent::Stick(a.which, InputEvent::Axis::LeftX, StickValue(a.value));
    case SDL_CONTROLLER_AXIS_LEFTY:  // SDL counts down as positive
      return InputEvent::Stick(a.which, InputEvent::Axis::LeftY, -StickValue(a.value));
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return InputEvent::Stick(a.which, InputEvent::Axis::LeftTrigger, StickValue(a.value));
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return InputEvent::Stick(a.which, InputEvent::Axis::RightTrigger, StickValue(a.value));
    default:
      return std::nullopt;
  }
}
}  // namespace

std::optional<Key> InputEvents::KeyFromSdl(int32_t k) {
  // SDL and Key both use lower-case ASCII for these, so the code carries over: SDLK_c is 99 and so
  // is Key::C.
  if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<Key>(k);
  // Both sets number F1 to F12 in a row: F5 is 4 past SDLK_F1, and 282 + 4 is Key::F5.
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back button
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    default:
      return std::nullopt;
  }
}

// At rest in Landscape the reading is about (9.8, 0, 0); negated and divided by standard gravity
// it is (-1, 0, 0), and the turn makes it (0, -1, 0), down the screen.
glm::vec3 InputEvents::AccelerationInG(const float d[3], ScreenTurn turn) {
  // The sensor reports the push that holds the device up; gravity is the opposite.
  const glm::vec3 g = glm::vec3(d[0], d[1], d[2]) * (-1.0f / SDL_STANDARD_GRAVITY);
  switch (turn) {
    case ScreenTurn::Landscape:  // turned a quarter anticlockwise: the device's right is up
      return {-g.y, g.x, g.z};
    case ScreenTurn::LandscapeFlipped:
      return {g.y, -g.x, g.z};
    case ScreenTurn::PortraitFlipped:
      return {-g.x, -g.y, g.z};
    case ScreenTurn::Portrait:
      break;
  }
  return g;
}

int InputEvents::FindFinger(int64_t finger) const {
  for (int i = 0; i < kMaxFingers; ++i) {
    // Slot i holds pointer id i + 1, because id 0 is the mouse.
    if (fingers_[static_cast<size_t>(i)] == finger) return i + 1;
  }
  return -1;
}

int InputEvents::TakeFinger(int64_t finger) {
  // A finger that already has a slot keeps its id. Otherwise the lowest free slot is taken: with 1
  // and 2 down, lifting 1 gives id 1 to the next finger.
  if (const int id = FindFinger(finger); id > 0) return id;
  for (int i = 0; i < kMaxFingers; ++i) {
    if (fingers_[static_cast<size_t>(i)] == kFree) {
      fingers_[static_cast<size_t>(i)] = finger;
      return i + 1;
    }
  }
  return -1;  // more fingers than pointers: this one is ignored
}

std::optional<InputEvent> InputEvents::Translate(const SDL_Event& e, const PointerSpace& space) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return std::nullopt;
      const auto key = KeyFromSdl(e.key.keysym.sym);
      if (!key) return std::nullopt;
      return e.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events too, so the mouse copies would count them twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
      const glm::vec2 p =
          space.ToUi({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      return InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, 0,
                                 p);
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      const glm::vec2 p =
          space.ToUi({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      const glm::vec2 d =
          space.DeltaToUi({static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
      return InputEvent::Mouse(p, d);
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      float y = e.wheel.preciseY;
      // A flipped wheel reports the opposite sign; turning it back keeps away from the user
      // positive.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      return InputEvent::Wheel(y);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      // Only a touch going down may take a slot; a move or lift of an unknown finger gets -1 and
      // is dropped.
      const int id = e.type == SDL_FINGERDOWN ? TakeFinger(e.tfinger.fingerId)
                                              : FindFinger(e.tfinger.fingerId);
      if (id < 0) return std::nullopt;
      // Freed before the event is built, but `id` still names the finger in this PointerUp.
      if (e.type == SDL_FINGERUP) fingers_[static_cast<size_t>(id - 1)] = kFree;
      // SDL gives touches as fractions of the window: 0.5 across a 1920 wide one is 960 pixels.
      const glm::vec2 window = glm::vec2(e.tfinger.x, e.tfinger.y) * space.windowSize;
      const glm::vec2 d = space.DeltaToUi(glm::vec2(e.tfinger.dx, e.tfinger.dy) * space.windowSize);
      const T type = e.type == SDL_FINGERDOWN ? T::PointerDown
                     : e.type == SDL_FINGERUP ? T::PointerUp
                                              : T::PointerMove;
      return InputEvent::Pointer(type, id, space.ToUi(window), d);
    }
    case SDL_CONTROLLERAXISMOTION:
      return ControllerAxis(e.caxis);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return ControllerButton(e.cbutton);
    case SDL_CONTROLLERDEVICEREMOVED:
      // The instance id, the same number that axis and button events carry in `which`.
      return InputEvent{.type = T::ControllerRemoved, .id = e.cdevice.which};
    case SDL_SENSORUPDATE: {
      SDL_Sensor* s = SDL_SensorFromInstanceID(e.sensor.which);
      if (!s || SDL_SensorGetType(s) != SDL_SENSOR_ACCEL) return std::nullopt;
      return InputEvent::Accel(AccelerationInG(e.sensor.data, CurrentTurn()));
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{.type = T::FocusLost};
      return std::nullopt;
    case SDL_APP_WILLENTERBACKGROUND:
      // A lift may not be reported while in the background, so the slots are freed here. A later
      // move or lift of a finger held before finds no slot and is dropped.
      fingers_.fill(kFree);
      return InputEvent{.type = T::FocusLost};
    default:
      return std::nullopt;
  }
}

}  // namespace bl
