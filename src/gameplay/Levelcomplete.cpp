/*
 * Reacts to a tagged object entering by asking the level controller, 0.1 s later, for the winning
 * end.
 */
#include "gameplay/Levelcomplete.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void Levelcomplete::OnTriggerEnter(bl::Collider& other) {
  if (other.gameObject().CompareTag("Enemy")) Invoke(&Levelcomplete::gameover, 0.1f);
}

// Leads to the complete end, not the failed one.
void Levelcomplete::gameover() {
  if (GameplayScript* c = gameplay::Controller()) c->GameCompleteforAdsCalling();
}
