#pragma once
#include "platform/core/Behaviour.h"

// Sends a car off at its cruising speed the first physics step after it is released, so that
// it comes down the road at the level's pace from the moment it appears.
class LaunchAtSpeed : public bl::Behaviour {
 public:
  float speed = 10.0f;  // m/s along the car's forward axis

  void OnEnable() override { pending_ = true; }
  void FixedUpdate() override;

 private:
  bool pending_ = true;
};
