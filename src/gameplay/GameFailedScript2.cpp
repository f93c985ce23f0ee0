/*
 * Reports a failure to the gameplay controller when a collider tagged "Bus 1" enters; other
 * colliders do nothing.
 */
#include "gameplay/GameFailedScript2.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void GameFailedScript2::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Bus 1")) return;
  if (GameplayScript* c = gameplay::Controller()) c->FailBecause(reason);
}
