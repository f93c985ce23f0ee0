#include "content/menus/LevelCards.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "frontend/LevelSelectionScriptScroll.h"
#include "gameplay/GameMode.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using bl::GameObject;
using namespace level_ui;

namespace menus {

namespace {

const glm::vec4 kScreen{0.08f, 0.12f, 0.16f, 1.0f};

// A Career level driven with a bus of the player's choice: level here, then the time of day,
// then the showroom, whose select button loads the level.
bool Build(bl::Scene&) {
  AddClickSound();
  GameObject* canvas = MakeCanvas("LevelListUI", 0);
  auto& script = canvas->AddComponent<LevelSelectionScriptScroll>();
  AddScreenBackground(canvas, kScreen);
  AddHeader(canvas, "PICK A LEVEL, THEN A BUS", "BackButtonClicked",
            [&script] { script.BackButtonClicked(); });

  LevelCardOptions cards;
  cards.mode = ModeNumber(GameMode::Career);
  cards.lockPrefix = "";
  cards.centre = {0.0f, -10.0f};
  cards.onPress = [&script](int k) {
    // The showroom loads the level when the road did not start at the free-drive button, and
    // the level scene plays the stored Career level.
    bl::SettingsStore::SetInt(keys::ModeSelection, 1);
    bl::SettingsStore::SetInt(keys::CurrentMode, ModeNumber(GameMode::Career));
    bl::SettingsStore::SetInt(keys::CurrentLevelKey(GameMode::Career), k + 1);
    script.LevelButtonClicked(k);
  };
  BuildLevelCards(canvas, cards);

  // Active, its picture off until a level is pressed.
  auto& loading = MakeStretched("Loading", canvas);
  auto& image = AddImage(loading.gameObject(), {0.09f, 0.20f, 0.36f, 0.95f});
  image.raycastTarget = true;
  image.setEnabled(false);
  AddMenuFocus([&script] { script.BackButtonClicked(); });
  return true;
}

}  // namespace

void RegisterLevelList() {
  bl::SceneManager::Register("LevelList", Build);
}

}  // namespace menus
