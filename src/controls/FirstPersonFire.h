#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}
class Firescript;
class raycastFirring;

// The player's trigger: the level UI's fire button, Space and a controller's A button. It
// fires the launcher while the launcher is in the player's hands (the levels that hand it
// out show it), else the balloon gun. Keys fire only while the level runs; the button is
// only shown then.
class FirstPersonFire : public bl::Behaviour {
 public:
  raycastFirring* gun = nullptr;
  Firescript* launcher = nullptr;
  // Shortest time between two shots from a held key, in seconds of game time.
  float keyRepeat = 0.35f;

  void Update() override;
  // What the fire button calls.
  void Fire();
  int shots() const { return shots_; }

 private:
  float sinceKeyShot_ = 1e9f;
  int shots_ = 0;
};
