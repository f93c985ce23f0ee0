#pragma once
#include "platform/core/Behaviour.h"
#include "platform/physics/PhysicsSystem.h"

namespace bl {
class WheeledVehicle;
}

// Stores the signed forward speed of the bus's vehicle physics on the same object under
// "BusSpeed" after every physics step, for the speedometer and the scripts.
class BusSpeedStore : public bl::Behaviour, public bl::PhysicsStepListener {
 public:
  ~BusSpeedStore() override;

  void OnEnable() override;
  void OnDisable() override;
  void PostPhysicsStep(float dt) override;
};
