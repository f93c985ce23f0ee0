#include "gameplay/scriptcrash1.h"

#include "gameplay/CrashScene.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

void scriptcrash1::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("ground")) return;
  gameplay::StartCrashScene(
      {soundMain, soundcrash, particles, particles1, PCamera, MCamera, {cube, cube1}});
  Invoke(&scriptcrash1::time, gameplay::kCrashSceneSeconds);
}

// Unlike the player's crash volume, this one puts the clock back to normal speed first.
void scriptcrash1::time() {
  bl::Time::timeScale = 1.0f;
  gameplay::FailAfterCrash();
}
