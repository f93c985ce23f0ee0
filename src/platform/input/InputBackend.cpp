/*
 * Keeps the game controllers and the accelerometer open and passes SDL events on to Input in the
 * game's terms. The functions share one Devices object, made on first use. An event goes through
 * Handle in a fixed order: a new controller is opened, the pointer space is matched to the event's
 * window, the event is translated, and a removed controller is closed. Close undoes Open, after
 * which Open can be called again.
 */
#include "platform/input/InputBackend.h"

#include <SDL.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvents.h"

namespace bl {
namespace {
struct Devices {
  InputEvents events;
  std::vector<SDL_GameController*> controllers;
  SDL_Sensor* accelerometer = nullptr;
  // Bits of the subsystems started here, so a second Open skips them and Close quits only these.
  Uint32 subsystems = 0;
};

Devices& D() {
  static Devices d;
  return d;
}

void OpenAccelerometer() {
  Devices& d = D();
  // Stops at the first accelerometer that opens; one that fails leaves the pointer null and the
  // search goes on.
  for (int i = 0; i < SDL_NumSensors() && !d.accelerometer; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) d.accelerometer = SDL_SensorOpen(i);
  }
}

void ControllerAdded(int deviceIndex) {
  Devices& d = D();
  // An added event carries a device index, a removed one an instance id, so the open list is
  // compared by instance id. A controller already in it is not opened twice.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (SDL_GameController* c : d.controllers) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
  }
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
    d.controllers.push_back(c);
  } else {
    LogError(std::string("input: a game controller could not be opened: ") + SDL_GetError());
  }
}

// Pointer positions are mapped with the size of the window they happened in, so the mapping
// is right from the first event, whether or not a resize was ever reported.
void FollowWindow(Uint32 windowId) {
  SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!w) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(w, &width, &height);
  const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
  // A window with no area keeps the last mapping.
  if (width > 0 && height > 0 && size != Input::pointerSpace().windowSize)
    Input::SetPointerSpace(PointerSpace::ForWindow(size));
}

Uint32 WindowOf(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return e.button.windowID;
    case SDL_MOUSEMOTION:
      return e.motion.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return e.tfinger.windowID;
    case SDL_WINDOWEVENT:
      return e.window.windowID;
    default:
      return 0;
  }
}

void ControllerRemoved(SDL_JoystickID id) {
  auto& list = D().controllers;
  for (size_t i = 0; i < list.size(); ++i) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(list[i])) == id) {
      SDL_GameControllerClose(list[i]);
      list.erase(list.begin() + static_cast<long>(i));
      return;
    }
  }
}
}  // namespace

void InputBackend::Open() {
  Devices& d = D();
  // Each is optional: without them the keyboard, mouse and touch still work.
  for (Uint32 sub : {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR}) {
    if (d.subsystems & sub) continue;
    if (SDL_InitSubSystem(sub) == 0) d.subsystems |= sub;
  }
  if (d.subsystems & SDL_INIT_SENSOR) OpenAccelerometer();
}

void InputBackend::Handle(const SDL_Event& e) {
  Devices& d = D();
  if (e.type == SDL_CONTROLLERDEVICEADDED) ControllerAdded(e.cdevice.which);
  // Before Translate, which maps positions with the space set here.
  if (const Uint32 window = WindowOf(e)) FollowWindow(window);
  if (auto ev = d.events.Translate(e, Input::pointerSpace())) Input::Handle(*ev);
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) ControllerRemoved(e.cdevice.which);
}

void InputBackend::Close() {
  Devices& d = D();
  // Devices are closed while their subsystems still run.
  for (SDL_GameController* c : d.controllers) SDL_GameControllerClose(c);
  d.controllers.clear();
  if (d.accelerometer) SDL_SensorClose(d.accelerometer);
  d.accelerometer = nullptr;
  if (d.subsystems) SDL_QuitSubSystem(d.subsystems);
  d.subsystems = 0;
  d.events = InputEvents();
}

}  // namespace bl
