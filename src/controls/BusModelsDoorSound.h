#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Animator;
class AudioSource;
}  // namespace bl

// The hiss of a bus's doors: plays its sound whenever the door animation turns to opening or
// closing.
class BusModelsDoorSound : public bl::Behaviour {
 public:
  bl::Animator* doors = nullptr;
  bl::AudioSource* hiss = nullptr;

  void Start() override;
  void Update() override;

 private:
  std::string last_;
};
