/*
 * Runs the pause dialog and the ways out of it. Pausing hides the controls, shows the dialog and
 * stops the clock through an Invoke; resuming starts the clock and hides the dialog through
 * another. Each side first cancels the other's pending call, so the last press in a frame wins.
 * Restart and home clear the paused flag, which is static and would otherwise stay set, and put
 * the clock right before they load a scene. The scheme buttons store the choice and swap the
 * steering controls at once.
 */
#include "gameplay/PauseMenuScript.h"

#include "frontend/BGScript.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/LevelExit.h"
#include "gameplay/SettingsKeys.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

using gameplay::SetActiveIfThere;

BL_STATIC_FIELD(bool, PauseMenuScript::isGamePaused, false)
BL_STATIC_FIELD(bool, PauseMenuScript::ok, false)

void PauseMenuScript::Awake() {
  OnMessage("OnApplicationPause", &PauseMenuScript::OnApplicationPause);
}

void PauseMenuScript::OnApplicationPause(bool paused) {
  // Only going to the background matters, and only in a started level that is not paused yet;
  // coming back resumes nothing.
  if (!paused || isGamePaused || !GameplayScript::isGameStarted) return;
  const GameplayScript* c = gameplay::Controller();
  if (c && c->endUnderway()) return;  // a result dialog is on its way; it stops the clock
  PauseButtonClicked();
}

void PauseMenuScript::PauseButtonClicked() {
  if (GameplayScript* c = gameplay::Controller()) c->HideGameButtons();
  isGamePaused = true;
  ShowPauseDailog();
}

void PauseMenuScript::ShowPauseDailog() {
  // A resume in the same frame must not hide the dialog that is opening now.
  CancelInvoke(&PauseMenuScript::dia);
  SetActiveIfThere(PauseDialog, true);
  // Even with zero delay the call comes due after this handler, which is why a resume in the same
  // frame can still cancel it.
  Invoke(&PauseMenuScript::time, 0.0f);
}

void PauseMenuScript::time() {
  bl::Time::timeScale = 0.0f;
}

void PauseMenuScript::ResumeButtonClicked() {
  // A kinematic body is not moved by forces; the object tagged "Finish" is given back to physics
  // on every resume, whatever its state was before.
  if (bl::GameObject* finish = bl::GameObject::FindWithTag("Finish"))
    if (auto* body = finish->GetComponent<bl::Rigidbody>()) body->setIsKinematic(false);
  gameplay::PlayClickSound();
  if (GameplayScript* c = gameplay::Controller()) c->ShowGameButtons();
  GameplayScript::isGameStarted = true;
  isGamePaused = false;
  HidePauseDialog();
  // Showing the controls brought the start-engine button back with them.
  if (ok) SetActiveIfThere(startEngin, false);
}

void PauseMenuScript::HidePauseDialog() {
  // A pause in the same frame must not stop the clock after the dialog has gone.
  CancelInvoke(&PauseMenuScript::time);
  // The speed becomes 1 whatever it was before the pause.
  bl::Time::timeScale = 1.0f;
  Invoke(&PauseMenuScript::dia, 0.0f);
}

void PauseMenuScript::dia() {
  SetActiveIfThere(PauseDialog, false);
}

void PauseMenuScript::RestartButtonClicked() {
  gameplay::PlayClickSound();
  isGamePaused = false;
  gameplay::RunClockForNextScene();
  bl::SceneManager::ReloadCurrent();
}

void PauseMenuScript::HomeButtonClicked() {
  gameplay::PlayClickSound();
  isGamePaused = false;
  gameplay::RunClockForNextScene();
  BGScript::BGG = true;
  bl::SceneManager::LoadScene("MainMenu");
}

// The value of controls is 1 for the buttons, 2 for the wheel and 3 for tilt, and tilt is 1 only
// together with 3. The two keys are written together so that they cannot disagree.
void PauseMenuScript::ChooseScheme(int controls, int tilt, bl::GameObject* checkMark) {
  gameplay::PlayClickSound();
  bl::SettingsStore::SetInt(keys::Controls, controls);
  bl::SettingsStore::SetInt(keys::TiltEnabled, tilt);
  // Compared by pointer: the mark passed in shows and the other two hide, so one scheme is ticked
  // at a time.
  for (bl::GameObject* mark : {buttonschecked, steeringchecked, tiltchecked})
    SetActiveIfThere(mark, mark == checkMark);
}

void PauseMenuScript::ButtonsOptionClicked() {
  ChooseScheme(1, 0, buttonschecked);
  SetActiveIfThere(LeftButton, true);
  SetActiveIfThere(RightButton, true);
  SetActiveIfThere(Steering, false);
}

void PauseMenuScript::SteeringOptionClicked() {
  ChooseScheme(2, 0, steeringchecked);
  SetActiveIfThere(LeftButton, false);
  SetActiveIfThere(RightButton, false);
  SetActiveIfThere(Steering, true);
}

void PauseMenuScript::TiltOptionClicked() {
  ChooseScheme(3, 1, tiltchecked);
  SetActiveIfThere(Steering, false);
  SetActiveIfThere(LeftButton, false);
  SetActiveIfThere(RightButton, false);
}
