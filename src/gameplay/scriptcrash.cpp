#include "gameplay/scriptcrash.h"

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

void scriptcrash::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (GameplayScript* c = gameplay::Controller()) c->HideGameButtons();
  SetActiveIfThere(soundMain, false);
  SetActiveIfThere(soundcrash, true);
  SetActiveIfThere(particles, true);
  SetActiveIfThere(particles1, true);
  SetActiveIfThere(MCamera, false);
  SetActiveIfThere(PCamera, true);
  bl::Time::timeScale = kSlowMotion;
  SetActiveIfThere(collidr, false);
  SetActiveIfThere(collid1, false);
  Invoke(&scriptcrash::time, kCrashSceneSeconds);
}

void scriptcrash::time() {
  if (GameplayScript* c = gameplay::Controller()) c->GameFailforAdsCalling();
}
