#pragma once
#include "platform/core/Behaviour.h"

// The volume where passengers getting off at the final stop end their walk: each counts
// towards the final stop's three and is gone.
class PassengerEndPositionFinalPosition : public bl::Behaviour {
 public:
  void OnTriggerEnter(bl::Collider& other) override;
};
