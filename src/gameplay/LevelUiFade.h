#pragma once
#include "platform/core/Behaviour.h"

// Plays the full-screen fade each time its image is shown: from black to clear, then the
// image switches itself off.
class LevelUiFade : public bl::Behaviour {
 public:
  // Real seconds, so a fade never hangs while the game clock is stopped.
  float duration = 0.6f;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
};
