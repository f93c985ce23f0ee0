#pragma once
#include "platform/core/Behaviour.h"

// The launcher's projectile: a soft shell packed with a balloon. Striking the enemy it
// bursts and ties a balloon and a dummy to him where it struck, with the gun's hit sound;
// striking anything else it falls apart with the gun's empty sound. Either way it is gone.
class BalloonShell : public bl::Behaviour {
 public:
  // Seconds of game time before a shell that struck nothing is removed.
  float lifetime = 6.0f;

  void Start() override;
  void OnCollisionEnter(bl::Collision& collision) override;
  void Expire();

 private:
  bool spent_ = false;
};
