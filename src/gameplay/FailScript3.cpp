/*
 * Reports a failure to the gameplay controller when the object named by the collision is tagged
 * Player; a collision that names no object is ignored.
 */
#include "gameplay/FailScript3.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

void FailScript3::OnCollisionEnter(bl::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  if (GameplayScript* c = gameplay::Controller()) c->FailBecause("The bus was hit.");
}
