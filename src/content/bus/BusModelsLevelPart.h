#pragma once

namespace scenes {
struct LevelSceneContext;
}  // namespace scenes

namespace scenes {}  // namespace scenes

namespace bus {

// The level scene's piece for the player's buses: the four bus models under "Vehicles"
// (only the chosen one shown), the drive-button controller that shows it and points the
// camera rig at it, the camera's view and the sun, the driving HUD wired to the chosen bus,
// and the bus stop's on-screen pieces.
bool BuildLevelBuses(scenes::LevelSceneContext& context);

}  // namespace bus
