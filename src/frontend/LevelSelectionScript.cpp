/*
 * Opens as many level buttons as the store allows for the current mode, then carries a press
 * through to the level's scene. LevelButtonClicked stores the level and schedules three delayed
 * steps: the please-wait goes, the loading card comes, the scene loads. The steps share no
 * argument; they go by currentMode, read once in Start, and by the stored level.
 */
#include "frontend/LevelSelectionScript.h"

#include <algorithm>
#include <string>

#include "frontend/BGScript.h"
#include "gameplay/GameMode.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

using bl::SettingsStore;
using gameplay::SetActiveIfThere;

namespace {

void SetButtonOn(bl::GameObject* level, bool on) {
  if (!level) return;
  if (auto* button = level->GetComponent<bl::ui::Button>()) button->setEnabled(on);
}

// Checks only the upper end, so k must not be negative. A list shorter than ten gives nullptr for
// the missing entries.
bl::GameObject* At(const std::vector<bl::GameObject*>& list, int k) {
  return k < static_cast<int>(list.size()) ? list[static_cast<size_t>(k)] : nullptr;
}

}  // namespace

void LevelSelectionScript::Start() {
  bl::Time::timeScale = 1.0f;
  currentMode = SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault);
  const int count = SettingsStore::GetInt(keys::TotalLevelsKey(currentMode),
                                          keys::TotalLevelsDefault(currentMode));
  // All ten are locked first and the open ones released after, so the result does not depend on
  // how the scene was saved.
  for (int k = 0; k < 10; ++k) {
    SetActiveIfThere(At(locks, k), true);
    SetButtonOn(At(levls, k), false);
  }
  // The store holds 11 once level 10 is done: that still opens ten.
  const int open = std::min(count, 10);
  // A count of zero or less opens nothing.
  for (int k = 0; k < open; ++k) {
    SetActiveIfThere(At(locks, k), false);
    SetButtonOn(At(levls, k), true);
  }
}

void LevelSelectionScript::LevelButtonClicked(int level) {
  gameplay::PlayClickSound();
  // Buttons count from 0 and stored levels from 1, so button 0 stores level 1.
  SettingsStore::SetInt(keys::CurrentLevelKey(currentMode), level + 1);
  SetActiveIfThere(plzwait, true);
  // Each press schedules its own three calls; the level stored last is the one loaded.
  Invoke(&LevelSelectionScript::adsclling, 0.4f);
  Invoke(&LevelSelectionScript::loading, 0.5f);
  Invoke(&LevelSelectionScript::levelload, 5.0f);
}

void LevelSelectionScript::adsclling() {
  SetActiveIfThere(plzwait, false);
}

void LevelSelectionScript::loading() {
  const auto mode = ModeFromNumber(currentMode);
  // A mode number that matches no mode shows no card, and levelload gives up in the same way, so
  // the player stays on this screen.
  if (!mode) return;
  // Balloon mode has a loading card of its own.
  SetActiveIfThere(*mode == GameMode::Balloon ? loading2 : Loading, true);
}

void LevelSelectionScript::levelload() {
  const auto mode = ModeFromNumber(currentMode);
  if (!mode) return;
  // Read back from the store because a scheduled call carries no argument.
  const int level =
      SettingsStore::GetInt(keys::CurrentLevelKey(currentMode), keys::CurrentLevelDefault);
  bl::SceneManager::LoadScene(LevelSceneName(*mode, level));
}

void LevelSelectionScript::BackButtonClicked() {
  gameplay::PlayClickSound();
  BGScript::BGG = true;
  bl::SceneManager::LoadScene("MainMenu");
}
