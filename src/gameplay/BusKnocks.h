#pragma once
#include "platform/core/Behaviour.h"

// Counts the hard knocks of the bus it sits on: a traffic car or a person met faster than
// kHardSpeed. One knock is counted per second at most, so a scrape along a car is one knock.
// Each knock costs a star when the level is won (LevelStars).
class BusKnocks : public bl::Behaviour {
 public:
  static constexpr float kHardSpeed = 3.0f;  // m/s, about 11 km/h
  static constexpr float kOneKnock = 1.0f;   // s

  void OnCollisionEnter(bl::Collision& collision) override;

 private:
  double lastKnock_ = -1000.0;
};
