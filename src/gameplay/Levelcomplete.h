#pragma once
#include "platform/core/Behaviour.h"

// Completes the level a moment after an object tagged "Enemy" enters the volume.
class Levelcomplete : public bl::Behaviour {
 public:
  void OnTriggerEnter(bl::Collider& other) override;
  void gameover();
};
