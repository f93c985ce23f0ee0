#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

// The volume where passengers getting off at the final stop end their walk: each counts
// towards the final stop's three and is gone.
class PassengerEndPositionFinalPosition : public bl::Behaviour {
 public:
  // How far the riders' walks out of the bus were moved from the bay's spot to start at the
  // door of the bus parked off-centre.
  glm::vec3 followed{0.0f};

  void OnTriggerEnter(bl::Collider& other) override;
};
