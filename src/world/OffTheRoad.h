#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// Takes a public car off the road once the fail volume has hidden its body: the car's root
// goes too, so nothing of it is left driving unseen.
class OffTheRoad : public bl::Behaviour {
 public:
  bl::GameObject* shell = nullptr;

  void FixedUpdate() override;
};
