#include "content/LevelCareerBuilder.h"

#include <string>

#include "content/Autopilot.h"
#include "content/BusModelsLevelPart.h"
#include "content/LevelFiles.h"
#include "content/LevelSceneParts.h"
#include "content/LevelSceneTemplate.h"
#include "content/LevelStopHudBuilder.h"
#include "content/LevelWorldBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"

namespace {

bool FromFile(int level) {
  return level >= 1 && level <= kCareerLevelsFromFiles;
}

// The scene's own level file must be sound before the scene is entered.
bool CheckLevelFile(LevelSceneContext& context) {
  if (!FromFile(context.sceneLevel)) return true;
  std::string why;
  if (!LevelFiles::Load(LevelFiles::CareerFile(context.sceneLevel), &why)) {
    bl::LogError(why);
    return false;
  }
  return true;
}

bl::GameObject* BuildTemplate(int level) {
  const std::string file = LevelFiles::CareerFile(level);
  // Read when the scene was built; read now for a template made in some other scene.
  auto data = LevelFiles::Last(file);
  std::string why;
  if (!data) data = LevelFiles::Load(file, &why);
  if (!data) {
    bl::LogError(why);
    return nullptr;
  }
  return BuildLevelWorld(*data, "Level" + std::to_string(level));
}

}  // namespace

void RegisterCareerLevels() {
  RegisterLevelStopSprites();
  for (int n = 1; n <= kCareerLevelsFromFiles; ++n)
    bl::Templates::Register("Level" + std::to_string(n),
                            [n](bl::Scene&) { return BuildTemplate(n); });
  // Takes the place of the driving controls' single stand-in bus.
  AddLevelScenePart("DrivingControls", BuildLevelBuses);
  AddLevelScenePart("CareerLevelFile", CheckLevelFile);
  AddLevelScenePart("Autopilot", AddAutopilotIfWanted);
}
