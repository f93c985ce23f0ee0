#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// A respawn checkpoint: driving through it makes it the place the reset button puts the bus
// back to, and hides its marker.
class ChkPointScript : public bl::Behaviour {
 public:
  bl::GameObject* chkp = nullptr;  // the marker

  void OnTriggerEnter(bl::Collider& other) override;
};
