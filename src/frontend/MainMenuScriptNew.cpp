/*
 * Drives the main menu by switching between its buttons, the rate dialog and the exit dialog.
 * Start sets the plain menu first and then decides from two stored values whether to cover it with
 * the rate dialog. Choices that matter to later scenes, the mode and the kind of driving, are
 * written to the SettingsStore before the next scene is asked for.
 */
#include "frontend/MainMenuScriptNew.h"

#include <string>

#include "gameplay/GameplayLookup.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/StoreLinks.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

using bl::SettingsStore;
using gameplay::PlayClickSound;
using gameplay::SetActiveIfThere;

void MainMenuScriptNew::Start() {
  bl::Time::timeScale = 1.0f;
  // This reset has to come before the rating check, or it would close the dialog that check had
  // just opened.
  SetActiveIfThere(RateUsDialog, false);
  SetActiveIfThere(ExitDialog, false);
  SetActiveIfThere(MainMenuButtons, true);
  const int counter =
      SettingsStore::GetInt(keys::ShowRateDialog, keys::ShowRateDialogDefault);
  const int rated = SettingsStore::GetInt(keys::AlreadyRated, keys::AlreadyRatedDefault);
  // Counters 0, 3, 6 and so on show the dialog; 1 and 2 do not. Once AlreadyRated is set it stays
  // away.
  if (rated == 0 && counter % 3 == 0) ShowRateDialog();
  // Counted on every opening, shown or not, rated or not.
  SettingsStore::SetInt(keys::ShowRateDialog, counter + 1);
  bl::Analytics::Initialise();
  bl::Analytics::ProgressionEvent(bl::ProgressionStatus::Start, "Screen 1 Main Menu ");
}

void MainMenuScriptNew::Update() {
  if (bl::Input::GetKeyDown(bl::Key::Escape)) ShowExitDialog();
}

// Only sounds the click and reports the screen; no scene is loaded here.
void MainMenuScriptNew::PlayButtonClicked() {
  PlayClickSound();
  bl::Analytics::ProgressionEvent(bl::ProgressionStatus::Start, "Screen 2 Mode Selection");
}

void MainMenuScriptNew::ModeSelected(int no) {
  // Has to be stored by the time the next scene starts, since LevelSelectionScript reads this key
  // in its Start.
  SettingsStore::SetInt(keys::CurrentMode, no);
  bl::SceneManager::LoadScene("LevelSelection");
  const int mode = SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault);
  bl::Analytics::ProgressionEvent(bl::ProgressionStatus::Start,
                                  " Screen 3 Mode " + std::to_string(mode) + " Level Selection ");
}

void MainMenuScriptNew::FreeModeButtonClicked() {
  // 0 is the value the bus showroom's select takes as free driving.
  SettingsStore::SetInt(keys::ModeSelection, 0);
  bl::SceneManager::LoadScene("Evnironment Selection");
}

void MainMenuScriptNew::ShowRateDialog() {
  SetActiveIfThere(RateUsDialog, true);
  SetActiveIfThere(MainMenuButtons, false);
}

void MainMenuScriptNew::LikeButtonClicked() {
  PlayClickSound();
  // Set when the player follows the link; whether a rating is really given is not known here.
  SettingsStore::SetInt(keys::AlreadyRated, 1);
  SetActiveIfThere(RateUsDialog, false);
  SetActiveIfThere(MainMenuButtons, true);
  bl::StoreLinks::OpenURL(bl::StoreLinks::RateLink());
}

// Leaves AlreadyRated as it is, so the dialog can return when the counter next reaches a multiple
// of three.
void MainMenuScriptNew::LaterButtonClicked() {
  PlayClickSound();
  SetActiveIfThere(RateUsDialog, false);
  SetActiveIfThere(MainMenuButtons, true);
}

void MainMenuScriptNew::MoreAppsButtonClicked() {
  PlayClickSound();
  bl::StoreLinks::OpenURL(bl::StoreLinks::MoreAppsLink());
}

void MainMenuScriptNew::QuitButtonClicked() {
  PlayClickSound();
  ShowExitDialog();
}

// Shared by the quit button and the Escape key; the click sound stays with the button handler.
void MainMenuScriptNew::ShowExitDialog() {
  SetActiveIfThere(ExitDialog, true);
  SetActiveIfThere(MainMenuButtons, false);
}

void MainMenuScriptNew::YesButtonClicked() {
  PlayClickSound();
  bl::Application::Quit();
}

void MainMenuScriptNew::NoButtonClicked() {
  PlayClickSound();
  SetActiveIfThere(MainMenuButtons, true);
  SetActiveIfThere(ExitDialog, false);
}
