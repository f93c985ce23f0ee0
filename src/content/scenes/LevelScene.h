#pragma once

namespace scenes {

// How much of a Career level scene is made.
enum class LevelCast {
  // The level as it ships: its world from its level file, the four buses, the driving HUD
  // and, when asked for, the autopilot.
  Shipped,
  // The stage the rules are tested on: controller, level UI, camera, sun and the placeholder
  // street, with no bus.
  Stage,
};

// "Level1".."Level10" as the game ships them. Which levels are laid out is found from the
// level files in the level folder when this is called; a level with no file gets the
// placeholder street, and says so on stderr and in its objective whenever it is entered.
void RegisterCareerScenes();
// The same scene names as bare stages, every level on the placeholder street.
void RegisterLevelStages();

// Builds the scene "Level" + level; false (after reporting why) when it cannot be entered.
bool BuildCareerScene(int level, LevelCast cast, bool fromFile);

}  // namespace scenes
