#pragma once
#include "platform/core/Behaviour.h"

// Scales a dialog panel in each time it is shown, in real time (the clock may be stopped).
class LevelUiPopIn : public bl::Behaviour {
 public:
  float duration = 0.18f;
  float fromScale = 0.82f;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
};
