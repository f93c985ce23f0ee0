/*
 * When an object tagged Player enters the trigger, the crash scene starts with this object's
 * sounds, particles, cameras and colliders, and time() is scheduled to fail the level after
 * kCrashSceneSeconds.
 */
#include "gameplay/scriptcrash.h"

#include "gameplay/CrashScene.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void scriptcrash::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  gameplay::StartCrashScene(
      {soundMain, soundcrash, particles, particles1, PCamera, MCamera, {collidr, collid1}});
  Invoke(&scriptcrash::time, gameplay::kCrashSceneSeconds);
}

// The level fails still in slow motion.
void scriptcrash::time() {
  gameplay::FailAfterCrash();
}
