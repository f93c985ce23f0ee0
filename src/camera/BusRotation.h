#pragma once
#include "platform/core/Behaviour.h"

// Spins its object about its own x axis: a showroom bus's wheels turning on the rollers.
class BusRotation : public bl::Behaviour {
 public:
  int speed = 500;  // degrees per second of game time

  void Update() override;
};
