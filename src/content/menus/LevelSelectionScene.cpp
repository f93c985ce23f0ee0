/*
 * Builds the level list for the mode stored in the settings. The screen makes the canvas, cards
 * and wait panels, then fills the LevelSelectionScript's fields with them; the script handles
 * presses and back. That mode picks the title, the card look and whether the extra bus button
 * appears.
 */
#include "content/menus/LevelCards.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "frontend/LevelSelectionScript.h"
#include "gameplay/GameMode.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using bl::GameObject;
using namespace level_ui;

namespace menus {

namespace {

const glm::vec4 kScreen{0.07f, 0.10f, 0.19f, 1.0f};

bool Build(bl::Scene&) {
  AddClickSound();
  GameObject* canvas = MakeCanvas("LevelSelectionUI", 0);
  auto& script = canvas->AddComponent<LevelSelectionScript>();
  // The title only; the script reads the mode for itself when it starts.
  const int mode = bl::SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault);
  AddScreenBackground(canvas, kScreen);
  AddHeader(canvas, ModeTitle(mode), "BackButtonClicked",
            [&script] { script.BackButtonClicked(); });

  LevelCardOptions cards;
  cards.mode = mode;
  cards.centre = {0.0f, 20.0f};
  cards.onPress = [&script](int k) { script.LevelButtonClicked(k); };
  const LevelCardObjects made = BuildLevelCards(canvas, cards);
  // Cards and locks are copied in index order, so levls[i], locks[i] and the k passed to
  // LevelButtonClicked mean the same level, number i + 1.
  script.levls.assign(std::begin(made.levls), std::end(made.levls));
  script.locks.assign(std::begin(made.locks), std::end(made.locks));

  // Career alone gets this button, because the LevelList scene it opens builds Career cards and
  // stores Career as the mode.
  if (IsMode(mode, GameMode::Career))
    MakeButton(
        "ChooseBusButton", canvas, kBottomCentre, {0, 110}, {620, 130}, kReward,
        "PICK LEVEL AND BUS", [] { bl::SceneManager::LoadScene("LevelList"); }, "");

  // The three panels are handed to the script, which has to have them before it can show one.
  script.plzwait = AddWaitCard("plzwait", canvas, "PLEASE WAIT...", {0.03f, 0.04f, 0.08f, 0.92f});
  script.Loading = AddWaitCard("Loading", canvas, "LOADING...", {0.09f, 0.20f, 0.36f, 1.0f});
  script.loading2 =
      AddWaitCard("loading2", canvas, "LOADING BALLOONS...", {0.34f, 0.16f, 0.48f, 1.0f});
  AddMenuFocus([&script] { script.BackButtonClicked(); });
  return true;
}

}  // namespace

void RegisterLevelSelection() {
  bl::SceneManager::Register("LevelSelection", Build);
}

}  // namespace menus
