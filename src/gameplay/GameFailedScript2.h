#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Fails the level as soon as the bus enters the volume.
class GameFailedScript2 : public bl::Behaviour {
 public:
  // What the failed dialog tells the player.
  std::string reason = "The bus left the road.";
  void OnTriggerEnter(bl::Collider& other) override;
};
