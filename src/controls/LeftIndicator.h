#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// Blinks a lamp: 0.35 s on, 0.35 s off, on the game clock, from the moment it starts.
class LeftIndicator : public bl::Behaviour {
 public:
  bl::GameObject* leftIndicator = nullptr;

  void Start() override;
  void leftindicatoron();
  void leftindicatoroff();

  static constexpr float kHalfPeriod = 0.35f;
};
