/*
 * Passes its reason to the gameplay controller in the same call that reports a Player-tagged
 * collider entering; other colliders are ignored.
 */
#include "gameplay/ColliderHandler.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void ColliderHandler::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (GameplayScript* c = gameplay::Controller()) c->FailBecause(reason);
}
