#pragma once
#include "platform/core/Behaviour.h"

// On a level of a scene that holds several: gives the gameplay controller this level's
// countdown when the level is shown (before the controller's start step reads it).
class LevelClock : public bl::Behaviour {
 public:
  float seconds = 60.0f;

  void OnEnable() override;
};
