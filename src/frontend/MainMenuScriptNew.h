#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// The main menu: rate-us dialog on every third opening until the player has followed the
// rating link, the menu's analytics screens, the way on to the level selection of a mode or
// to free driving, and the exit dialog that the back key also opens.
class MainMenuScriptNew : public bl::Behaviour {
 public:
  bl::GameObject* MainMenuButtons = nullptr;
  bl::GameObject* RateUsDialog = nullptr;
  bl::GameObject* ExitDialog = nullptr;

  void Start() override;
  void Update() override;

  void PlayButtonClicked();
  void ModeSelected(int no);
  void FreeModeButtonClicked();
  void ShowRateDialog();
  void LikeButtonClicked();
  void LaterButtonClicked();
  void MoreAppsButtonClicked();
  void QuitButtonClicked();
  void ShowExitDialog();
  void YesButtonClicked();
  void NoButtonClicked();
};
