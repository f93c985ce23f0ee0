#pragma once
#include <string>

class GameplayScript;

namespace scenes {

// The steps every level scene of every mode takes, in the order a scene makes them.

// The gameplay controller, with the countdown of the level.
GameplayScript& AddGameplayController(float levelSeconds);
// "Main Camera" with the gameplay camera rig, looking down the road from behind the start.
void AddDrivingCamera();
// The one directional light that lights and shadows the level.
void AddSun();

}  // namespace scenes
