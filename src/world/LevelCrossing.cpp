/*
 * Polls the train's animator until its run has played through once, then opens the crossing a
 * single time and stops polling.
 */
#include "world/LevelCrossing.h"

#include "platform/ui/Animator.h"
#include "world/LightsHandler.h"
#include "world/OpenBarrier.h"
#include "world/WorldSceneData.h"

void LevelCrossing::Update() {
  if (opened_ || !train) return;
  if (train->enabled() && lamps) lamps->isbreak = true;
  // A normalizedTime of 1 is one full pass.
  if (!train->enabled() || train->normalizedTime() < 1.0f) return;
  opened_ = true;
  if (barrier) barrier->openGates();
  if (lamps) lamps->isRace = true;
  world::SetShown(guard, false, "LevelCrossing", "guard");
}
