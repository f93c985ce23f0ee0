/*
 * Ties itself on waking and ignores the result, so a failed tie shows only in the log.
 */
#include "world/Dummy.h"

#include "world/BalloonTie.h"

void Dummy::Awake() {
  world::TieToEnemy(gameObject());
}
