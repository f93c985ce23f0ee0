/*
 * Stores the pressed level and moves straight on to the next scene, without the locks or delays of
 * LevelSelectionScript.
 */
#include "frontend/LevelSelectionScriptScroll.h"

#include "gameplay/GameplayLookup.h"
#include "platform/scene/SceneManager.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

void LevelSelectionScriptScroll::Start() {
  bl::Time::timeScale = 1.0f;
}

void LevelSelectionScriptScroll::LevelButtonClicked(int level) {
  gameplay::PlayClickSound();
  // Button 0 stores level 1. The showroom's select reads this same key when it builds the scene
  // name.
  bl::SettingsStore::SetInt(keys::CurrentLevel, level + 1);
  gameplay::SetImageEnabled("Loading", true);
  bl::SceneManager::LoadScene("Environment Selection");
}

void LevelSelectionScriptScroll::BackButtonClicked() {
  gameplay::PlayClickSound();
  bl::SceneManager::LoadScene("MainMenu");
}
