#pragma once
#include <functional>
#include <string>

#include "content/ui/LevelUi.h"

class GameplayScript;

namespace scenes {

// What a piece of a level scene gets while the scene is being built.
struct LevelSceneContext {
  int sceneLevel = 1;  // N of the scene "Level" + N
  GameplayScript& controller;
  level_ui::LevelUi& ui;
};

// A piece that every level scene builds after its UI and before the controller takes the
// list of on-screen controls: the bus, the camera rig, the driving controls. Returns false
// (after reporting why) when the scene cannot be built.
using LevelScenePart = std::function<bool(LevelSceneContext&)>;

// Adds a piece, or replaces the piece of the same name. Pieces run in the order first added.
void AddLevelScenePart(const std::string& name, LevelScenePart part);
void RemoveLevelScenePart(const std::string& name);
// Runs every piece; false at the first that fails.
bool RunLevelSceneParts(LevelSceneContext& context);

}  // namespace scenes
