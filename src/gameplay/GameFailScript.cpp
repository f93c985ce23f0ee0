/*
 * Replays the level or leaves for the main menu after a failure, dealing with the clock before
 * either load because GameplayScript stops it one second after showing the dialog.
 */
#include "gameplay/GameFailScript.h"

#include "frontend/BGScript.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/LevelExit.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

void GameFailScript::RestartButtonClicked() {
  gameplay::PlayClickSound();
  gameplay::RunClockForNextScene();
  bl::SceneManager::ReloadCurrent();
}

void GameFailScript::HomeButtonClicked() {
  gameplay::PlayClickSound();
  gameplay::RunClockForNextScene();
  BGScript::BGG = true;
  bl::SceneManager::LoadScene("MainMenu");
}
