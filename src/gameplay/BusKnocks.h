#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace bl {
class Rigidbody;
}

// Counts the hard knocks of the bus it sits on: a jolt, the bus's speed along the road changing
// by more than kJolt within one physics step, which no brake can do (full brake takes 0.13 m/s
// off a step) but a car, a person or a wall met at speed does. One knock a second at most, so a
// scrape is one knock; steps in which the bus is held (a reset, a bay) do not count. Each knock
// costs a star when the level is won (LevelStars).
class BusKnocks : public bl::Behaviour {
 public:
  static constexpr float kJolt = 0.6f;      // m/s in one physics step
  static constexpr float kOneKnock = 1.0f;  // s

  void FixedUpdate() override;

 private:
  bl::Rigidbody* body_ = nullptr;
  glm::vec2 last_{0.0f};
  bool had_ = false;
  double lastKnock_ = -1000.0;
};
