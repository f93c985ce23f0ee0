#pragma once
#include "platform/core/Behaviour.h"

// Fails the level as soon as the bus enters the volume.
class GameFailedScript2 : public bl::Behaviour {
 public:
  void OnTriggerEnter(bl::Collider& other) override;
};
