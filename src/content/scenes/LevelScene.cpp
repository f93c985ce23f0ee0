#include "content/scenes/LevelScene.h"

#include <memory>
#include <string>

#include "content/autopilot/Autopilot.h"
#include "content/bus/LevelBuses.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/LevelSceneSteps.h"
#include "content/scenes/LevelSceneTemplate.h"
#include "content/ui/LevelStopHudBuilder.h"
#include "content/ui/LevelUiBuilder.h"
#include "content/world/LevelWorldBuilder.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

namespace scenes {

namespace {

constexpr int kCareerLevels = 10;

std::string SceneName(int level) {
  return "Level" + std::to_string(level);
}

// The job of the level in the player's words, from its file: the stops, the clock, the hazards.
std::string Objective(const levelfile::LevelData& d) {
  std::string s = d.name + ": ";
  const size_t pickUps = (d.stop ? 1 : 0) + d.laterStops.size();
  if (pickUps > 1)
    s += "pick up passengers at each of the " + std::to_string(pickUps) +
         " stops in turn and take them to the last stop";
  else if (pickUps == 1)
    s += "pick up the passengers at the first stop and take them to the last stop";
  else
    s += "drive to the last stop";
  // "2:40", written tight so that it never breaks over two lines.
  const int whole = static_cast<int>(d.timeLimit);
  s += " within " + std::to_string(whole / 60) + (whole % 60 < 10 ? ":0" : ":") +
       std::to_string(whole % 60) + ".";
  s += " Stop square in each bay until the ring fills, then open the doors.";
  bool water = false;
  for (const auto& v : d.failVolumes) water = water || v.dressing == "water";
  if (water) s += " Keep out of the water.";
  if (!d.crashVolumes.empty()) s += " Mind the road works.";
  return s;
}

// What a level is before anything of it is made: its checked file, or the placeholder.
struct CareerLevel {
  std::shared_ptr<const levelfile::LevelData> data;
  float seconds = kPlaceholderSeconds;
  std::string objective;
};

bool ReadCareerLevel(int level, LevelCast cast, bool fromFile, CareerLevel& out) {
  if (!fromFile) {
    // A stage is on the placeholder street by design; only a shipped level lacks its file.
    if (cast == LevelCast::Shipped)
      bl::LogInfo(SceneName(level) + ": no level file " + levelfile::LevelFiles::CareerFile(level) +
                  " yet; the placeholder street stands in for it");
    out.objective =
        "This route is still being built. Drive along the street to the finish "
        "arch before the time runs out.";
    return true;
  }
  std::string why;
  out.data = levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(level), &why);
  if (!out.data) {
    bl::LogError(why);
    return false;
  }
  out.seconds = out.data->timeLimit;
  out.objective = Objective(*out.data);
  return true;
}

// The template the controller makes the level's world from when it starts.
bl::GameObject* BuildCareerWorld(int level, bool fromFile) {
  if (!fromFile) return BuildPlaceholderLevel(level);
  const std::string file = levelfile::LevelFiles::CareerFile(level);
  // Read when the scene was built; read now for a template made in some other scene.
  auto data = levelfile::LevelFiles::Last(file);
  std::string why;
  if (!data) data = levelfile::LevelFiles::Load(file, &why);
  if (!data) {
    bl::LogError(why);
    return nullptr;
  }
  return world_build::BuildLevelWorld(*data, SceneName(level));
}

void Register(LevelCast cast) {
  level_ui::RegisterLevelStopSprites();
  for (int n = 1; n <= kCareerLevels; ++n) {
    const bool fromFile = cast == LevelCast::Shipped &&
                          levelfile::LevelFiles::Exists(levelfile::LevelFiles::CareerFile(n));
    bl::Templates::Register(SceneName(n),
                            [n, fromFile](bl::Scene&) { return BuildCareerWorld(n, fromFile); });
    bl::SceneManager::Register(SceneName(n), [n, cast, fromFile](bl::Scene&) {
      return BuildCareerScene(n, cast, fromFile);
    });
  }
}

}  // namespace

bool BuildCareerScene(int level, LevelCast cast, bool fromFile) {
  // 1. The level's file, checked before anything is made (or the placeholder).
  CareerLevel what;
  if (!ReadCareerLevel(level, cast, fromFile, what)) return false;

  // 2. The controller; it makes the world from the template "Level" + N when it starts.
  GameplayScript& controller = AddGameplayController(what.seconds);

  // 3. The level UI: boards, steering controls, end images, dialogs, sounds.
  level_ui::LevelUiOptions options;
  options.levelTime = what.seconds;
  options.objectiveText = what.objective;
  options.levelCaption = "LEVEL " + std::to_string(level);
  level_ui::LevelUi ui = level_ui::BuildLevelUi(options, controller);

  // 4. The camera rig and the light.
  AddDrivingCamera();
  AddSun();

  // 5. The player's buses with the driving HUD, and the autopilot when it is asked for.
  if (cast == LevelCast::Shipped) {
    if (!bus::BuildLevelBuses(ui)) return false;
    autopilot::AddAutopilotIfWanted();
  }

  // 6. The controller takes the UI, with every control the buses added.
  level_ui::ConnectLevelUi(ui, controller);
  return true;
}

void RegisterCareerScenes() {
  Register(LevelCast::Shipped);
}

void RegisterLevelStages() {
  Register(LevelCast::Stage);
}

}  // namespace scenes
