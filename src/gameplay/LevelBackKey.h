#pragma once
#include "platform/core/Behaviour.h"

// The back key in a level (Escape, the phone's back button, a controller's B): it pauses the
// level and resumes it from the pause dialog; on the objective dialog and the result dialogs,
// which a player leaves only by their buttons, it goes home as their home buttons do. Return
// is the objective dialog's OK. Sits beside the level's pause menu and objective dialog.
class LevelBackKey : public bl::Behaviour {
 public:
  void Update() override;

 private:
  void Back();
};
