#pragma once

// The front end's scenes: the main menu with its cover, the level selection, the environment
// selection (under both of its names), the level list that leads to a bus of the player's
// choice, and the gallery.
namespace menus {

void RegisterMainMenu();
void RegisterLevelSelection();
void RegisterEnvironmentSelection();
void RegisterLevelList();
void RegisterGallery();

}  // namespace menus
