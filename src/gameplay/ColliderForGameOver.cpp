/*
 * Schedules the failure when a Player-tagged collider enters; when it fires while another end is
 * under way, the controller ignores it, as the first end wins.
 */
#include "gameplay/ColliderForGameOver.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void ColliderForGameOver::OnTriggerEnter(bl::Collider& other) {
  if (other.gameObject().CompareTag("Player")) Invoke(&ColliderForGameOver::showgamefail, 2.0f);
}

void ColliderForGameOver::showgamefail() {
  if (GameplayScript* c = gameplay::Controller()) c->FailBecause(reason);
}
