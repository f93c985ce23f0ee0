#pragma once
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

  void OnTriggerEnter(bl::Collider& other) override;
};
