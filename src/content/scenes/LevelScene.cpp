#include "content/scenes/LevelScene.h"

#include <array>
#include <string>

#include "camera/CameraDefault.h"
#include "content/scenes/LevelSceneParts.h"
#include "content/scenes/LevelSceneTemplate.h"
#include "content/scenes/MainMenuPlaceholder.h"
#include "content/ui/LevelUiBuilder.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/SceneManager.h"

namespace scenes {

namespace {

constexpr int kCareerLevels = 10;
constexpr std::array<float, kCareerLevels> kLevelSeconds = {150, 160, 170, 180, 190,
                                                            200, 210, 220, 230, 240};

}  // namespace

float CareerLevelSeconds(int n) {
  if (n < 1 || n > kCareerLevels) return kLevelSeconds[0];
  return kLevelSeconds[static_cast<size_t>(n - 1)];
}

bool BuildLevelScene(int sceneLevel, bl::Scene&) {
  bl::GameObject* root = bl::GameObject::Create("GameplayController");
  auto& controller = root->AddComponent<GameplayScript>();
  controller.LevelTime = CareerLevelSeconds(sceneLevel);

  level_ui::LevelUiOptions options;
  options.levelTime = controller.LevelTime;
  options.objectiveText =
      "Drive the bus along the route and reach the finish before the time runs out.";
  options.levelCaption = "LEVEL " + std::to_string(sceneLevel);
  level_ui::LevelUi ui = level_ui::BuildLevelUi(options, controller);

  // The camera the finish volumes stop; the follow rig comes with the camera work.
  bl::GameObject* camera = bl::GameObject::Create("Main Camera");
  camera->setTag("MainCamera");
  camera->transform().setPosition({0.0f, 6.0f, -14.0f});
  camera->transform().setRotation(bl::EulerToQuat({12.0f, 0.0f, 0.0f}));
  camera->AddComponent<bl::Camera>().fieldOfView = 55.0f;
  camera->AddComponent<CameraDefault>();

  bl::GameObject* sun = bl::GameObject::Create("Sun");
  sun->transform().setRotation(bl::EulerToQuat({50.0f, 35.0f, 0.0f}));
  sun->AddComponent<bl::Light>();

  LevelSceneContext context{sceneLevel, controller, ui};
  if (!RunLevelSceneParts(context)) return false;
  level_ui::ConnectLevelUi(ui, controller);
  return true;
}

void RegisterLevelScenes() {
  for (int n = 1; n <= kCareerLevels; ++n) {
    bl::SceneManager::Register("Level" + std::to_string(n),
                               [n](bl::Scene& scene) { return BuildLevelScene(n, scene); });
  }
  RegisterLevelTemplates();
  if (!bl::SceneManager::Exists("MainMenu")) RegisterMainMenuPlaceholder();
}

}  // namespace scenes
