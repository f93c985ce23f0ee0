#pragma once
#include "platform/core/Behaviour.h"

// The alternative level list: a level press stores the bare "CurrentLevel" and goes on to the
// environment selection at once, for a level that is then driven with a bus of the player's
// choice.
class LevelSelectionScriptScroll : public bl::Behaviour {
 public:
  void Start() override;
  void LevelButtonClicked(int level);
  void BackButtonClicked();
};
