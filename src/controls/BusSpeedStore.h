#pragma once
#include "platform/core/Behaviour.h"
#include "platform/physics/PhysicsSystem.h"

namespace bl {
class WheeledVehicle;
}

// Stores the signed forward speed of the driven vehicle under "BusSpeed" after every physics
// step, for the speedometer and the scripts: the vehicle the input bridge on the same object
// drives (the bus itself, or the hitched truck), else the vehicle physics on the same object.
class BusSpeedStore : public bl::Behaviour, public bl::PhysicsStepListener {
 public:
  ~BusSpeedStore() override;

  void OnEnable() override;
  void OnDisable() override;
  void PostPhysicsStep(float dt) override;
};
