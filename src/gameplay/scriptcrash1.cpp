#include "gameplay/scriptcrash1.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

using gameplay::SetActiveIfThere;

namespace {
constexpr float kSlowMotion = 0.3f;
constexpr float kCrashSceneSeconds = 0.5f;
}  // namespace

void scriptcrash1::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("ground")) return;
  if (GameplayScript* c = gameplay::Controller()) c->HideGameButtons();
  SetActiveIfThere(soundMain, false);
  SetActiveIfThere(soundcrash, true);
  SetActiveIfThere(particles, true);
  SetActiveIfThere(particles1, true);
  SetActiveIfThere(MCamera, false);
  SetActiveIfThere(PCamera, true);
  bl::Time::timeScale = kSlowMotion;
  SetActiveIfThere(cube, false);
  SetActiveIfThere(cube1, false);
  Invoke(&scriptcrash1::time, kCrashSceneSeconds);
}

void scriptcrash1::time() {
  bl::Time::timeScale = 1.0f;
  if (GameplayScript* c = gameplay::Controller()) c->GameFailforAdsCalling();
}
