#pragma once
#include "platform/core/Behaviour.h"

// Hides the hint image once the enemy enters this volume.
class HandColliderScript : public bl::Behaviour {
 public:
  bl::GameObject* handPNG = nullptr;

  void OnTriggerEnter(bl::Collider& other) override;
};
