/*
 * Toggles between driving and a stopped clock, keeping paused_, the two panels and the time scale
 * in step.
 */
#include "gameplay/DrivingSchoolPause.h"

#include "gameplay/LevelExit.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

void DrivingSchoolPause::Update() {
  if (!bl::Input::GetKeyDown(bl::Key::Escape)) return;
  if (paused_)
    Resume();
  else
    Pause();
}

void DrivingSchoolPause::Pause() {
  paused_ = true;
  if (hud) hud->SetActive(false);
  if (dialog) dialog->SetActive(true);
  bl::Time::timeScale = 0.0f;
}

void DrivingSchoolPause::Resume() {
  paused_ = false;
  if (dialog) dialog->SetActive(false);
  if (hud) hud->SetActive(true);
  bl::Time::timeScale = 1.0f;
}

void DrivingSchoolPause::Home() {
  // Home can be pressed while the time scale is 0, and that value is global, so it is dealt with
  // before the menu loads.
  gameplay::RunClockForNextScene();
  bl::SceneManager::LoadScene("MainMenu");
}
