#pragma once
#include "platform/core/Behaviour.h"

// Fails the level two seconds after the player enters the volume, even if it leaves again.
class ColliderForGameOver : public bl::Behaviour {
 public:
  void OnTriggerEnter(bl::Collider& other) override;
  void showgamefail();
};
