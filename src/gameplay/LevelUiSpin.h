#pragma once
#include "platform/core/Behaviour.h"

// Turns a UI object steadily in real time: the please-wait spinner keeps moving while the
// game clock is stopped or slowed.
class LevelUiSpin : public bl::Behaviour {
 public:
  float degreesPerSecond = -300.0f;  // clockwise on screen

  void Update() override;
};
