/*
 * Turns two keys into presses of the level's own buttons. Back() tests the dialogs in a fixed
 * order and acts on the first one showing, so a key press does one thing at most. Return counts
 * only while the objective dialog is up.
 */
#include "gameplay/LevelBackKey.h"

#include "gameplay/GameCompleteScript.h"
#include "gameplay/GameFailScript.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/ObjectiveDialogScript.h"
#include "gameplay/PauseMenuScript.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace {

bool Shown(const bl::GameObject* o) {
  return o && o->activeInHierarchy();
}

}  // namespace

void LevelBackKey::Update() {
  if (bl::Input::GetKeyDown(bl::Key::Escape)) Back();
  if (bl::Input::GetKeyDown(bl::Key::Return))
    if (auto* objective = GetComponent<ObjectiveDialogScript>();
        objective && Shown(objective->ObjectiveDialog))
      objective->OkButtonClicked();
}

void LevelBackKey::Back() {
  auto* menu = GetComponent<PauseMenuScript>();
  auto* objective = GetComponent<ObjectiveDialogScript>();
  GameplayScript* level = gameplay::Controller();
  if (!menu || !level) return;
  // The result dialogs are tested before endUnderway(), whose branch ignores the key; in the other
  // order a dialog on screen could leave the key dead.
  if (Shown(level->GameFailDialog)) {
    if (auto* d = level->GameFailDialog->GetComponent<GameFailScript>()) d->HomeButtonClicked();
  } else if (Shown(level->GameCompleteDialog)) {
    if (auto* d = level->GameCompleteDialog->GetComponent<GameCompleteScript>())
      d->HomeButtonClicked();
  } else if (Shown(menu->PauseDialog)) {
    menu->ResumeButtonClicked();
  } else if (objective && Shown(objective->ObjectiveDialog)) {
    menu->HomeButtonClicked();
  } else if (level->endUnderway()) {
    // The level is ending: its dialog is on the way.
  } else if (Shown(bl::GameObject::Find("PauseButtonClicked"))) {
    // Reached only while the on-screen pause button is showing, so the key cannot pause where the
    // button could not.
    menu->PauseButtonClicked();
  }
}
