#include "content/freemode/FreeModeScene.h"

#include <algorithm>
#include <string>

#include "camera/CameraDefault.h"
#include "camera/SmoothFollow.h"
#include "content/autopilot/Autopilot.h"
#include "content/autopilot/FreeModeAutopilot.h"
#include "content/bus/LevelBuses.h"
#include "content/freemode/FreeModeLook.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/LevelSceneSteps.h"
#include "content/ui/LevelStopHudBuilder.h"
#include "content/ui/LevelUiBuilder.h"
#include "content/world/LevelWorldBuilder.h"
#include "gameplay/FreeModeScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"

using bl::GameObject;

namespace freemode {

namespace {

// Damping of the chase view: the yaw catches up within about half a second, the height a
// little slower, so the camera swings wide behind the bus in a bend.
constexpr float kRotationDamping = 2.5f;
constexpr float kHeightDamping = 2.0f;
constexpr float kChaseDistance = 16.0f;
constexpr float kChaseHeight = 6.0f;

GameObject* FindBuilt(const std::string& path) {
  bl::Scene* scene = bl::Scene::target();
  if (!scene) return nullptr;
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  GameObject* found = nullptr;
  for (GameObject* root : scene->roots())
    bl::ForEachInHierarchy(*root, [&](GameObject& o) {
      if (!found && o.name() == first) found = &o;
      return !found;
    });
  if (!found || slash == std::string::npos) return found;
  bl::Transform* below = found->transform().Find(path.substr(slash + 1));
  return below ? &below->gameObject() : nullptr;
}

// The chase view follows the chosen bus's follow point; the rig keeps its other views.
void AddChase(FreeModeScript& controller) {
  GameObject* camera = FindBuilt("Main Camera");
  if (!camera) return;
  controller.rig = camera->GetComponent<CameraDefault>();
  auto& chase = camera->AddComponent<SmoothFollow>();
  bl::Transform* points[4] = {};
  for (int n = 1; n <= 4; ++n) {
    GameObject* com = FindBuilt("Truck" + std::to_string(n) + "/com");
    points[n - 1] = com ? &com->transform() : nullptr;
  }
  chase.SetTargets(points[0], points[0], points[1], points[2], points[3]);
  chase.SetDistance(kChaseDistance, kChaseHeight);
  chase.SetDamping(kRotationDamping, kHeightDamping);
  controller.chase = &chase;
}

GameObject* BuildMap() {
  std::string why;
  auto data = levelfile::LevelFiles::Last(kMapFile);
  if (!data) data = levelfile::LevelFiles::Load(kMapFile, &why);
  if (!data) {
    bl::LogError(why);
    return nullptr;
  }
  const Environment look = ChosenEnvironment();
  // The roads are quieter at night: half the cars of every route, one at least.
  levelfile::LevelData town = *data;
  if (look == Environment::Night)
    for (levelfile::TrafficRoute& r : town.traffic) r.cars = std::max(1, (r.cars + 1) / 2);
  GameObject* world = world_build::BuildLevelWorld(town, "FreeModeWorld");
  ApplyEnvironment(look, town, world);
  return world;
}

bool BuildFreeMode(bl::Scene&) {
  // 1. The map's file, checked before anything is made.
  std::string why;
  if (!levelfile::LevelFiles::Load(kMapFile, &why)) {
    bl::LogError(why);
    return false;
  }
  // 2. The controller; it makes the map from the template "FreeMode" when it starts.
  auto& controller = GameObject::Create("GameplayController")->AddComponent<FreeModeScript>();

  // 3. The level UI, without a countdown.
  level_ui::LevelUiOptions options;
  options.objectiveText =
      "Free drive. Go where you like: serve the bus stops on the way, mind the traffic, "
      "and pause for the menu when you are done.";
  level_ui::LevelUi ui = level_ui::BuildLevelUi(options, controller);
  ui.timeText->gameObject().parentObject()->SetActive(false);

  // 4. The camera rig, the light, the buses with the driving HUD.
  scenes::AddDrivingCamera();
  scenes::AddSun();
  if (!bus::BuildLevelBuses(ui)) return false;
  AddChase(controller);
  if (autopilot::Autopilot::wanted)
    GameObject::Create("Autopilot")->AddComponent<autopilot::FreeModeAutopilot>();

  level_ui::ConnectLevelUi(ui, controller);
  return true;
}

}  // namespace

void RegisterFreeMode() {
  bl::Templates::Register("FreeMode", [](bl::Scene&) { return BuildMap(); });
  bl::SceneManager::Register("FreeMode", BuildFreeMode);
}

}  // namespace freemode
