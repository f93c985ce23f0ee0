/*
 * Resets the clock to normal speed and withdraws the pending time() calls of every level
 * controller and pause menu found in the scene.
 */
#include "gameplay/LevelExit.h"

#include "gameplay/GameplayScript.h"
#include "gameplay/PauseMenuScript.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace gameplay {

void RunClockForNextScene() {
  bl::Time::timeScale = 1.0f;
  for (auto* c : bl::GameObject::FindObjectsOfType<GameplayScript>())
    c->CancelInvoke(&GameplayScript::time);
  for (auto* p : bl::GameObject::FindObjectsOfType<PauseMenuScript>())
    p->CancelInvoke(&PauseMenuScript::time);
}

}  // namespace gameplay
