#pragma once

namespace destruction {

// Registers "DestructionLevels": one scene whose "LevelsObject" holds the ten roadblock
// levels; the gameplay controller activates the stored one.
void RegisterDestructionScene();

// Builds the scene; false (after reporting why) when it cannot be entered.
bool BuildDestructionScene();

}  // namespace destruction
