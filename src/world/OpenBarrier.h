#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Animator;
class AudioSource;
}  // namespace bl

// The two gates of a level crossing. Whatever the scene binds to openGates (a trigger, the
// train's run) lifts both gates; the train's sound is switched off 3 s later, once it has gone.
class OpenBarrier : public bl::Behaviour {
 public:
  bl::Animator* phatak1 = nullptr;
  bl::Animator* phatak2 = nullptr;
  bl::AudioSource* trainSound = nullptr;

  static constexpr float kSilenceAfter = 3.0f;

  void openGates();
  void disableTrain();
};
