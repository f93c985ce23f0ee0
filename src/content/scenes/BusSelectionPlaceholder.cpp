/*
 * Registers a simple "BusSelection" scene with a note, a DRIVE button and two ways back to the
 * level selection. DRIVE reads the stored mode and level at the moment of the press and loads the
 * matching scene.
 */
#include "content/scenes/BusSelectionPlaceholder.h"

#include <string>

#include "content/menus/MenuParts.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using namespace level_ui;

namespace scenes {

namespace {

void Drive() {
  const int mode =
      bl::SettingsStore::GetInt(keys::ModeSelection, keys::ModeSelectionDefault);
  // Mode 0 is free driving. Every other mode goes by the stored level number, so level 3 loads
  // "Level3".
  if (mode != 0) {
    const int level =
        bl::SettingsStore::GetInt(keys::CurrentLevel, keys::CurrentLevelDefault);
    bl::SceneManager::LoadScene("Level" + std::to_string(level));
    return;
  }
  // The driving school's road stands in for free driving until that scene exists.
  bl::SceneManager::LoadScene(bl::SceneManager::Exists("FreeMode") ? "FreeMode" : "TestTrack");
}

}  // namespace

void RegisterBusSelectionPlaceholder() {
  // A scene already registered under this name is kept, so the real one has to be registered
  // before this call.
  if (bl::SceneManager::Exists("BusSelection")) return;
  bl::SceneManager::Register("BusSelection", [](bl::Scene&) {
    menus::AddClickSound();
    bl::GameObject* canvas = MakeCanvas("BusSelectionUI", 0);
    menus::AddScreenBackground(canvas, {0.07f, 0.10f, 0.19f, 1.0f});
    menus::AddHeader(canvas, "BUS SHOWROOM", "BackButtonClicked",
                     [] { bl::SceneManager::LoadScene("LevelSelection"); });
    MakeText("Note", canvas, kCentre, {0, 120}, {1200, 120},
             "The showroom opens soon: bus 1 is ready.", kBodySize, kTextDim);
    MakeButton("SelectButton", canvas, kCentre, {0, -100}, kWideButton, kGo, "DRIVE", Drive,
               "play");
    // Escape leads to the same scene as the header's back button.
    menus::AddMenuFocus([] { bl::SceneManager::LoadScene("LevelSelection"); });
    return true;
  });
}

}  // namespace scenes
