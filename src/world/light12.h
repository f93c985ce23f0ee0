#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// Two lamps taking turns for ever, 0.77 s of game time each: l1 first, from the first frame.
// The turns run on the game clock, so they stand still while the game is paused.
class light12 : public bl::Behaviour {
 public:
  bl::GameObject* l1 = nullptr;
  bl::GameObject* l2 = nullptr;

  static constexpr float kTurn = 0.77f;

  void Start() override;
  void lightt();
  void lighttt();

 private:
  // Schedules the other turn 0.77 s after this one was due, so a turn that ran late in a
  // frame does not push every later one back: the cycle stays 1.54 s.
  void Next(void (light12::*turn)());
  double due_ = -1.0;
};
