#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Fails the level as soon as the player enters the volume.
class ColliderHandler : public bl::Behaviour {
 public:
  // What the failed dialog tells the player.
  std::string reason = "The bus left the road.";
  void OnTriggerEnter(bl::Collider& other) override;
};
