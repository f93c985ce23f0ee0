#pragma once
#include "platform/core/Behaviour.h"

// The dummy made beside each balloon: it only ties itself to the enemy with its hinge joint.
class Dummy : public bl::Behaviour {
 public:
  void Awake() override;
};
