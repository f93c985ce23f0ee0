#pragma once
#include "platform/core/Behaviour.h"

// Slows its object's animation to 0.15 of its authored speed when the object first goes live.
class testanimator : public bl::Behaviour {
 public:
  static constexpr float kSpeed = 0.15f;

  void Start() override;
};
