#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Fails the level two seconds after the player enters the volume, even if it leaves again.
class ColliderForGameOver : public bl::Behaviour {
 public:
  // What the failed dialog tells the player.
  std::string reason = "The bus left the road.";
  void OnTriggerEnter(bl::Collider& other) override;
  void showgamefail();
};
