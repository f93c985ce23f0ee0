/*
 * Registers a scene called "MainMenu" whose canvas holds a title and one play button. Pressing the
 * button stores Career as the current mode, settles which level is current and loads the scene
 * "Level" plus that number, so the menu keeps no state of its own beyond the settings.
 */
#include "content/scenes/MainMenuPlaceholder.h"

#include <string>

#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "gameplay/GameMode.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace level_ui;

namespace scenes {

namespace {

void PlayCareer() {
  bl::Time::timeScale = 1.0f;
  bl::SettingsStore::SetInt(keys::CurrentMode, ModeNumber(GameMode::Career));
  int level =
      bl::SettingsStore::GetInt(keys::CurrentLevelKey(GameMode::Career), keys::CurrentLevelDefault);
  // A stored number outside 1 to 10 becomes 1 and is written back below, so the settings and the
  // loaded scene agree: 11 is saved as 1 and loads "Level1".
  if (level < 1 || level > 10) level = 1;
  bl::SettingsStore::SetInt(keys::CurrentLevelKey(GameMode::Career), level);
  bl::SceneManager::LoadScene("Level" + std::to_string(level));
}

}  // namespace

void RegisterMainMenuPlaceholder() {
  bl::SceneManager::Register("MainMenu", [](bl::Scene&) {
    bl::GameObject* canvas = level_ui::MakeCanvas("MainMenuUI", 0);
    level_ui::AddImage(*canvas, level_ui::kPanel);
    level_ui::MakeText("Title", canvas, {0.5f, 0.5f}, {0.0f, 200.0f}, {1600.0f, 200.0f}, "BUSLINE",
                       160.0f, level_ui::kAccent);
    level_ui::MakeButton("PlayButton", canvas, {0.5f, 0.5f}, {0.0f, -80.0f}, level_ui::kWideButton,
                         level_ui::kGo, "PLAY", PlayCareer, "play");
    return true;
  });
}

}  // namespace scenes
