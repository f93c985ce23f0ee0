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
  Uint32 subsystems = 0;
};

Devices& D() {
  static Devices d;
  return d;
}

void OpenAccelerometer() {
  Devices& d = D();
  for (int i = 0; i < SDL_NumSensors() && !d.accelerometer; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) d.accelerometer = SDL_SensorOpen(i);
  }
}

void ControllerAdded(int deviceIndex) {
  Devices& d = D();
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
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    Input::SetPointerSpace(PointerSpace::ForWindow(
        {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)}));
  }
  if (auto ev = d.events.Translate(e, Input::pointerSpace())) Input::Handle(*ev);
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) ControllerRemoved(e.cdevice.which);
}

void InputBackend::Close() {
  Devices& d = D();
  for (SDL_GameController* c : d.controllers) SDL_GameControllerClose(c);
  d.controllers.clear();
  if (d.accelerometer) SDL_SensorClose(d.accelerometer);
  d.accelerometer = nullptr;
  if (d.subsystems) SDL_QuitSubSystem(d.subsystems);
  d.subsystems = 0;
  d.events = InputEvents();
}

}  // namespace bl
