/*
 * Applies the flags anew every frame, so a flag left set overrides other changes to the lamps.
 */
#include "world/LightsHandler.h"

#include "world/WorldSceneData.h"

// A flag set before this runs is lost.
void LightsHandler::Start() {
  isbreak = false;
  isRace = false;
}

void LightsHandler::Update() {
  if (isbreak) {
    world::SetShown(leftLight, true, "LightsHandler", "leftLight");
    world::SetShown(rightLight, true, "LightsHandler", "rightLight");
  }
  if (isRace) {
    world::SetShown(leftLight, false, "LightsHandler", "leftLight");
    world::SetShown(rightLight, false, "LightsHandler", "rightLight");
  }
}
