#pragma once
#include "platform/core/Behaviour.h"

// On a level that is played with the launcher: puts the launcher into the player's hands
// (and the balloon gun away) when the level is shown.
class LevelLauncher : public bl::Behaviour {
 public:
  bl::GameObject* Launcher = nullptr;
  bl::GameObject* Gun = nullptr;

  void OnEnable() override;
};
