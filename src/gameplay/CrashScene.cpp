/*
 * Switches the level's objects into and out of the crash scene and reports the crash as a failure.
 * StartCrashScene leaves a copy of the objects with the controller, and
 * GameplayScript::CompleteMethod hands that copy to EndCrashScene when a watched video lets the
 * level go on.
 */
#include "gameplay/CrashScene.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/time/Time.h"

namespace gameplay {

namespace {
constexpr float kSlowMotion = 0.3f;
}  // namespace

void StartCrashScene(const CrashSceneObjects& o) {
  if (GameplayScript* c = Controller()) {
    c->HideGameButtons();
    c->crashScene = o;
  }
  SetActiveIfThere(o.soundMain, false);
  SetActiveIfThere(o.soundcrash, true);
  SetActiveIfThere(o.particles, true);
  SetActiveIfThere(o.particles1, true);
  SetActiveIfThere(o.mainCamera, false);
  SetActiveIfThere(o.crashCamera, true);
  bl::Time::timeScale = kSlowMotion;
  for (bl::GameObject* blocker : o.blockers) SetActiveIfThere(blocker, false);
}

// Leaves the time scale alone: CompleteMethod has already set it back to 1 before calling this.
void EndCrashScene(const CrashSceneObjects& o) {
  SetActiveIfThere(o.crashCamera, false);
  SetActiveIfThere(o.mainCamera, true);
  SetActiveIfThere(o.particles, false);
  SetActiveIfThere(o.particles1, false);
  SetActiveIfThere(o.soundcrash, false);
  SetActiveIfThere(o.soundMain, true);
}

void FailAfterCrash() {
  if (GameplayScript* c = Controller()) c->FailBecause("The bus crashed.");
}

}  // namespace gameplay
