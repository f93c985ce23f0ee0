/*
 * Hides the driving controls when the script starts and gives them back on OK, which also marks
 * the game as started and closes the dialog. Without a level controller OK still does these last
 * two.
 */
#include "gameplay/ObjectiveDialogScript.h"

#include "gameplay/GameMode.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

void ObjectiveDialogScript::Start() {
  if (GameplayScript* c = gameplay::Controller()) c->HideGameButtons();
}

void ObjectiveDialogScript::ShowObjectiveDialog() {
  gameplay::SetActiveIfThere(ObjectiveDialog, true);
}

void ObjectiveDialogScript::HideObjectiveDialog() {
  gameplay::SetActiveIfThere(ObjectiveDialog, false);
}

void ObjectiveDialogScript::OkButtonClicked() {
  gameplay::PlayClickSound();
  const int mode = bl::SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault);
  GameplayScript* c = gameplay::Controller();
  if (c) c->ShowGameButtons();
  // Destruction mode's target cars are released by this same click, so reading the objective costs
  // the player no time on them.
  if (c && IsMode(mode, GameMode::Destruction)) c->CarStarts();
  GameplayScript::isGameStarted = true;
  HideObjectiveDialog();
}
