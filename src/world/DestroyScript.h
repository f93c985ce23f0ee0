#pragma once
#include "platform/core/Behaviour.h"

// Destruction mode's fail volume at the end of the cars' road: a target car that gets this
// far has escaped and fails the level; a public car is taken off the road.
class DestroyScript : public bl::Behaviour {
 public:
  void OnTriggerEnter(bl::Collider& other) override;
};
