#pragma once

namespace scenes {

// A plain "MainMenu" for test fixtures that need a home for the level buttons without the real
// menu (menus::RegisterMainMenu: its town, counters and analytics): the game's name and a
// button back into Career mode. The game itself registers the real one.
void RegisterMainMenuPlaceholder();

}  // namespace scenes
