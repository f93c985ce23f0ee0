#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

// Calls an action every frame while the button on the same object is held, with the frame's
// game time, so that holding an arrow keeps turning the camera.
class DrivingHudHold : public bl::Behaviour {
 public:
  std::function<void(float dt)> whileHeld;

  void Update() override;
};
