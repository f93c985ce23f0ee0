#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Collider;
}

// A trigger volume that plays the scene's "buttonclick1" sound when the bus drives in; the
// player's own collider ("Player") does not set it off.
class SoundScript : public bl::Behaviour {
 public:
  void OnTriggerEnter(bl::Collider& other) override;
};
