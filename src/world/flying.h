#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Rigidbody;
}

// A balloon: ties itself to the enemy with its hinge joint and rises 2 units a second of game
// time along its own up axis, carrying him along.
class flying : public bl::Behaviour {
 public:
  // The size of the start push.
  float force = 0.0f;
  bl::Rigidbody* cube = nullptr;

  void Awake() override;
  void Update() override;

 private:
  float life = 100.0f;
};
