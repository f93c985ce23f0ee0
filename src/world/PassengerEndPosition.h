#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// The volume at the bus door: every passenger walking in counts towards the intermediate
// stop's three and vanishes into the bus.
class PassengerEndPosition : public bl::Behaviour {
 public:
  // Shown each time a passenger gets on.
  bl::GameObject* cha = nullptr;
  // How far it, and the end of every boarding walk, were moved from the bay's spot to follow
  // the door of the bus parked off-centre.
  glm::vec3 followed{0.0f};

  void OnTriggerEnter(bl::Collider& other) override;
};
