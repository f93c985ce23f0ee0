#include "content/destruction/DestructionScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "camera/CameraDefault.h"
#include "content/autopilot/Autopilot.h"
#include "content/bus/LevelBuses.h"
#include "content/destruction/DestructionHud.h"
#include "content/destruction/DestructionLevels.h"
#include "content/destruction/DestructionWorld.h"
#include "content/destruction/RoadLayout.h"
#include "content/scenes/LevelSceneSteps.h"
#include "content/ui/LevelUiBuilder.h"
#include "content/world/LevelBuilderShapes.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"

using bl::GameObject;

namespace destruction {

namespace {

constexpr int kMode = ModeNumber(GameMode::Destruction);
// The bus looks up the road towards the cars coming.
constexpr float kBusYaw = -25.0f;
constexpr float kCameraDistance = 10.0f;
constexpr float kCameraHeight = 9.5f;
const glm::vec4 kConcrete{0.70f, 0.70f, 0.68f, 1};
const glm::vec4 kHazard{0.95f, 0.78f, 0.10f, 1};

GameObject* FindBuilt(const char* name) {
  bl::Scene* scene = bl::Scene::target();
  GameObject* found = nullptr;
  for (GameObject* root : scene ? scene->roots() : std::vector<GameObject*>{}) {
    bl::ForEachInHierarchy(*root, [&](GameObject& o) {
      if (!found && o.name() == name) found = &o;
      return !found;
    });
  }
  return found;
}

// The bus waits in a walled lay-by facing the road, its nose on a concrete barrier: at the
// full throttle it always has in this mode it holds its place, engine roaring.
void BuildLayBy() {
  GameObject* bay = world_build::Point("LayBy", nullptr, {0, 0, 0}, world_build::Yaw(kBusYaw));
  world_build::SolidBox("Barrier", bay, {0, 0.7f, 7.3f}, {4.6f, 1.4f, 0.8f}, kConcrete);
  world_build::Shape("BarrierStripe", bay, bl::gfx::BuiltinMesh::Box, {0, 1.1f, 6.88f},
                     {4.6f, 0.3f, 0.05f}, kHazard);
  for (float x : {-2.6f, 2.6f})
    world_build::SolidBox("Wall", bay, {x, 0.6f, -1.0f}, {0.6f, 1.2f, 17.0f}, kConcrete);
  world_build::SolidBox("BackWall", bay, {0, 0.6f, -9.8f}, {5.8f, 1.2f, 0.6f}, kConcrete);
  world_build::Shape("Floor", bay, bl::gfx::BuiltinMesh::Box, {0, 0.015f, -1.0f},
                     {4.6f, 0.01f, 17.0f}, {0.30f, 0.30f, 0.32f, 1});
}

int StoredLevel() {
  return bl::SettingsStore::GetInt(keys::CurrentLevelKey(kMode), keys::CurrentLevelDefault);
}

std::string Objective(const LevelPlan& s, int level) {
  const int targets = static_cast<int>(s.targetLanes.size());
  return "Level " + std::to_string(level) + ", " + s.name + ": stop " + std::to_string(targets) +
         (targets == 1 ? " getaway car" : " getaway cars") +
         " (black, red roof light) with the hurdle: BLOCK raises it, OPEN lowers it. Let every "
         "other car through: one that hits the hurdle fails the level, and so does a getaway car "
         "that escapes.";
}

}  // namespace

bool BuildDestructionScene() {
  // 0. The ten level files, read and checked before anything is made.
  std::string why;
  const std::shared_ptr<const LevelTable> table = LoadLevels(&why);
  if (!table) {
    bl::LogError(why);
    return false;
  }
  // The countdown and objective of the level about to be played (the controller picks the
  // level object itself when it starts).
  const int stored = std::clamp(StoredLevel(), 1, kLevelCount);
  const LevelPlan& now = (*table)[static_cast<size_t>(stored - 1)];

  // 1. The controller.
  GameplayScript& controller = scenes::AddGameplayController(now.seconds);

  // 2. The level UI with the target count, and the hurdle's buttons.
  level_ui::LevelUiOptions options;
  options.levelTime = now.seconds;
  options.objectiveText = Objective(now, stored);
  options.levelCaption = "LEVEL";
  options.showTargetCount = true;
  level_ui::LevelUi ui = level_ui::BuildLevelUi(options, controller);

  // 3. Camera and light.
  scenes::AddDrivingCamera();
  scenes::AddSun();

  // 4. What every level shares: the lay-by and the gantry over the hurdle.
  BuildLayBy();
  controller.killCollider = BuildGantry(nullptr);

  // 5. The ten levels, inactive until the controller picks one.
  GameObject* levels = GameObject::Create("LevelsObject");
  for (int n = 1; n <= kLevelCount; ++n)
    BuildLevel(n, (*table)[static_cast<size_t>(n - 1)], levels, controller);
  controller.LevelsObject = levels;

  // 6. The player's bus in the lay-by, with every driving control, and the autopilot.
  if (!bus::BuildLevelBuses(ui)) return false;
  if (GameObject* vehicles = FindBuilt("Vehicles"))
    vehicles->transform().setEulerAngles(world_build::Yaw(kBusYaw));
  // High behind the bus, so the road and the hurdle show over its roof.
  if (GameObject* camera = FindBuilt("Main Camera"))
    if (auto* rig = camera->GetComponent<CameraDefault>()) {
      rig->smoothFollowSettings.distance = kCameraDistance;
      rig->smoothFollowSettings.height = kCameraHeight;
    }
  BuildHurdleButtons(ui, controller);
  autopilot::AddAutopilotIfWanted();

  // 7. The controller takes the UI.
  level_ui::ConnectLevelUi(ui, controller);
  return true;
}

void RegisterDestructionScene() {
  bl::SceneManager::Register("DestructionLevels",
                             [](bl::Scene&) { return BuildDestructionScene(); });
}

}  // namespace destruction
