#pragma once
#include "platform/core/Behaviour.h"

// Fails the level as soon as the player enters the volume.
class ColliderHandler : public bl::Behaviour {
 public:
  void OnTriggerEnter(bl::Collider& other) override;
};
