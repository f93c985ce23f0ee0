#pragma once

namespace scenes {

// A plain "MainMenu" scene the level buttons can go home to until the real main menu exists:
// the game's name and a button back into Career mode.
void RegisterMainMenuPlaceholder();

}  // namespace scenes
