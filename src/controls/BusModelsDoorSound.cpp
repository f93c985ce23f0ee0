/*
 * Plays the hiss on any change of the door animator's state; Start records the first state so that
 * it stays silent.
 */
#include "controls/BusModelsDoorSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Animator.h"

void BusModelsDoorSound::Start() {
  if (doors) last_ = doors->currentState();
}

void BusModelsDoorSound::Update() {
  if (!doors || doors->currentState() == last_) return;
  last_ = doors->currentState();
  if (hiss) hiss->Play();
}
