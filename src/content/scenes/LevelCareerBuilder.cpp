#include "content/scenes/LevelCareerBuilder.h"

#include <string>

#include "content/autopilot/Autopilot.h"
#include "content/bus/BusModelsLevelPart.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/LevelSceneParts.h"
#include "content/scenes/LevelSceneTemplate.h"
#include "content/ui/LevelStopHudBuilder.h"
#include "content/world/LevelWorldBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"

namespace scenes {

namespace {

bool FromFile(int level) {
  return level >= 1 && level <= kCareerLevelsFromFiles;
}

// The scene's own level file must be sound before the scene is entered.
bool CheckLevelFile(LevelSceneContext& context) {
  if (!FromFile(context.sceneLevel)) return true;
  std::string why;
  if (!levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(context.sceneLevel), &why)) {
    bl::LogError(why);
    return false;
  }
  return true;
}

bl::GameObject* BuildTemplate(int level) {
  const std::string file = levelfile::LevelFiles::CareerFile(level);
  // Read when the scene was built; read now for a template made in some other scene.
  auto data = levelfile::LevelFiles::Last(file);
  std::string why;
  if (!data) data = levelfile::LevelFiles::Load(file, &why);
  if (!data) {
    bl::LogError(why);
    return nullptr;
  }
  return world_build::BuildLevelWorld(*data, "Level" + std::to_string(level));
}

}  // namespace

void RegisterCareerLevels() {
  level_ui::RegisterLevelStopSprites();
  for (int n = 1; n <= kCareerLevelsFromFiles; ++n)
    bl::Templates::Register("Level" + std::to_string(n),
                            [n](bl::Scene&) { return BuildTemplate(n); });
  // Takes the place of the driving controls' single stand-in bus.
  AddLevelScenePart("DrivingControls", bus::BuildLevelBuses);
  AddLevelScenePart("CareerLevelFile", CheckLevelFile);
  AddLevelScenePart("Autopilot", autopilot::AddAutopilotIfWanted);
}

}  // namespace scenes
