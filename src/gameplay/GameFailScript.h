#pragma once
#include "platform/core/Behaviour.h"

// The buttons of the level-failed dialog: play again, home. (Its watch-video button belongs
// to the gameplay controller.)
class GameFailScript : public bl::Behaviour {
 public:
  void RestartButtonClicked();
  void HomeButtonClicked();
};
