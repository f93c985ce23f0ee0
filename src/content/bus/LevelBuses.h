#pragma once

namespace level_ui {
struct LevelUi;
}  // namespace level_ui

namespace bus {

// The player's buses in a level scene: the four bus models under "Vehicles" (only the chosen
// one shown), the drive-button controller that shows it and points the camera rig at it, the
// camera's view, the driving HUD wired to the chosen bus, and the bus stop's on-screen pieces.
// False when the HUD could not be built.
bool BuildLevelBuses(level_ui::LevelUi& ui);

}  // namespace bus
