#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// The pause dialog of a level: pause, resume, restart, home, and the choice of control
// scheme (drive buttons, steering wheel, tilt), which takes effect at once.
class PauseMenuScript : public bl::Behaviour {
 public:
  bl::GameObject* PauseDialog = nullptr;
  static bool isGamePaused;
  std::vector<bl::GameObject*> pauseanim;
  bl::GameObject* startEngin = nullptr;
  bl::GameObject* buttonschecked = nullptr;
  bl::GameObject* steeringchecked = nullptr;
  bl::GameObject* tiltchecked = nullptr;
  bl::GameObject* Steering = nullptr;
  bl::GameObject* LeftButton = nullptr;
  bl::GameObject* RightButton = nullptr;
  int busNo = 0;
  // The bus's engine has been started in this level.
  static bool ok;

  void Awake() override;
  // The app went to the background (true) or came back: a running level pauses with its
  // dialog and stays paused, so that nobody comes back to a bus driving on its own.
  void OnApplicationPause(bool paused);

  void PauseButtonClicked();
  void ResumeButtonClicked();
  void RestartButtonClicked();
  void HomeButtonClicked();
  void ButtonsOptionClicked();
  void SteeringOptionClicked();
  void TiltOptionClicked();

  void ShowPauseDailog();
  void HidePauseDialog();
  void time();
  void dia();

 private:
  void ChooseScheme(int controls, int tilt, bl::GameObject* checkMark);
};
