#pragma once
#include "platform/core/Behaviour.h"

// A solid obstacle: the player running into it fails the level at once.
class FailScript3 : public bl::Behaviour {
 public:
  void OnCollisionEnter(bl::Collision& collision) override;
};
