#pragma once

namespace hud {

// Adds the driving controls to every level scene: the player's bus, the drive-button
// controller that shows it and points the camera at it, the camera's view, and the HUD.
void RegisterDrivingHudLevelPart();

}  // namespace hud
