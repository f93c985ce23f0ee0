#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Animator;
class AudioSource;
class Collider;
}  // namespace bl

// A train that waits, switched off, until the player comes near: the first "Player" body in
// its trigger volume sets its run and its sound going. Later entries find both already on.
class MoveTrain : public bl::Behaviour {
 public:
  bl::Animator* train = nullptr;
  bl::AudioSource* trainSound = nullptr;

  void OnTriggerEnter(bl::Collider& other) override;
};
