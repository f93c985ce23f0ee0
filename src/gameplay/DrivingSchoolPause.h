#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// The driving school's pause: its pause button or the back key stops the clock and shows a
// dialog with RESUME and HOME; RESUME (or the back key again) takes the dialog away and lets the
// clock run, HOME goes back to the main menu with the clock running. The HUD hides meanwhile.
class DrivingSchoolPause : public bl::Behaviour {
 public:
  bl::GameObject* dialog = nullptr;
  bl::GameObject* hud = nullptr;

  void Update() override;
  void Pause();
  void Resume();
  void Home();

  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
};
