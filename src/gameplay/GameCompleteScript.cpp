#include "gameplay/GameCompleteScript.h"

#include <string>

#include "frontend/BGScript.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/SettingsKeys.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

using bl::SettingsStore;

void GameCompleteScript::NextButtonClicked() {
  gameplay::PlayClickSound();
  bl::Time::timeScale = 1.0f;
  const int mode = SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault);
  const std::string levelKey = keys::CurrentLevelKey(mode);
  const int next = SettingsStore::GetInt(levelKey, keys::CurrentLevelDefault) + 1;
  SettingsStore::SetInt(levelKey, next);
  if (mode < 1 || mode > 3) return;
  if (next < 1 || next > 10) {
    bl::SceneManager::LoadScene("MainMenu");
  } else if (mode == 1) {
    bl::SceneManager::LoadScene("Level" + std::to_string(next));
  } else if (mode == 2) {
    bl::SceneManager::LoadScene("DestructionLevels");
  } else {
    bl::SceneManager::LoadScene("BalloonMode 2");
  }
}

void GameCompleteScript::Restart() {
  bl::Time::timeScale = 1.0f;
  bl::SceneManager::ReloadCurrent();
}

void GameCompleteScript::HomeButtonClicked() {
  gameplay::PlayClickSound();
  bl::Time::timeScale = 1.0f;
  BGScript::BGG = true;
  bl::SceneManager::LoadScene("MainMenu");
}
