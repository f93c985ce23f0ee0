#pragma once
#include "platform/core/Behaviour.h"

// The buttons of the level-complete dialog: next level, play again, home.
class GameCompleteScript : public bl::Behaviour {
 public:
  void NextButtonClicked();
  void Restart();
  void HomeButtonClicked();
};
