/*
 * Moves the stored level on, replays it or leaves for the main menu. Each button deals with the
 * clock before its load, because GameplayScript stops it one second after showing the dialog.
 */
#include "gameplay/GameCompleteScript.h"

#include <string>

#include "frontend/BGScript.h"
#include "gameplay/GameMode.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/LevelExit.h"
#include "gameplay/SettingsKeys.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

using bl::SettingsStore;

void GameCompleteScript::NextButtonClicked() {
  gameplay::PlayClickSound();
  gameplay::RunClockForNextScene();
  const int mode = SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault);
  const std::string levelKey = keys::CurrentLevelKey(mode);
  const int next = SettingsStore::GetInt(levelKey, keys::CurrentLevelDefault) + 1;
  // Stored before the load, because the shared Destruction and Balloon scenes learn their level
  // from the settings in Awake.
  SettingsStore::SetInt(levelKey, next);
  const auto known = ModeFromNumber(mode);
  if (!known) return;
  // Finishing level 10 gives 11, which is out of range and leads to the menu; finishing level 3 in
  // Career loads "Level4".
  if (next < 1 || next > 10) {
    bl::SceneManager::LoadScene("MainMenu");
    return;
  }
  bl::SceneManager::LoadScene(LevelSceneName(*known, next));
}

void GameCompleteScript::Restart() {
  gameplay::RunClockForNextScene();
  bl::SceneManager::ReloadCurrent();
}

void GameCompleteScript::HomeButtonClicked() {
  gameplay::PlayClickSound();
  gameplay::RunClockForNextScene();
  BGScript::BGG = true;
  bl::SceneManager::LoadScene("MainMenu");
}
