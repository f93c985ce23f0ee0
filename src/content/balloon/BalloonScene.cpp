/*
 * Puts the whole balloon scene together. Scenery comes first, then the player, the shared level
 * UI, the HUD and the levels. That order matters: the HUD needs the player and the UI, and the
 * levels need the player and the HUD's hint. At the end the pieces are handed to the gameplay
 * controller and the UI is connected to it.
 */
#include "content/balloon/BalloonScene.h"

#include "content/autopilot/BalloonAutopilot.h"
#include "content/balloon/BalloonFigures.h"
#include "content/balloon/BalloonHud.h"
#include "content/balloon/BalloonLevels.h"
#include "content/balloon/BalloonPlayer.h"
#include "content/ui/LevelUiBuilder.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/ShadowPatches.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/scene/SceneManager.h"

namespace balloon {

namespace {

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;
using world_build::SolidBox;

constexpr glm::vec4 kGrass{0.42f, 0.66f, 0.34f, 1.0f};
constexpr glm::vec4 kPaving{0.74f, 0.72f, 0.68f, 1.0f};

void BuildSquare() {
  GameObject* ground = GameObject::Create("Ground");
  ground->setTag("ground");
  const float h = 400.0f;
  // Two triangles over an 800 by 800 square, both wound so that their cross product points up.
  ground->AddComponent<bl::MeshCollider>().SetMesh(
      {{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}}, {0, 1, 2, 0, 2, 3});
  Shape("Grass", ground, BuiltinMesh::Plane, {0.0f, 0.0f, 0.0f}, {2.0f * h, 1.0f, 2.0f * h},
        kGrass);
  // Raised 0.01 over the grass, since two planes at one height would flicker.
  Shape("Square", ground, BuiltinMesh::Plane, {0.0f, 0.01f, 20.0f}, {34.0f, 1.0f, 50.0f}, kPaving);

  // Houses round the square, far enough off to stay out of every level's way.
  GameObject* town = GameObject::Create("Town");
  const glm::vec4 walls[] = {{0.86f, 0.62f, 0.45f, 1.0f},
                             {0.7f, 0.78f, 0.86f, 1.0f},
                             {0.92f, 0.86f, 0.62f, 1.0f},
                             {0.78f, 0.56f, 0.56f, 1.0f}};
  int n = 0;
  for (float x = -36.0f; x <= 36.0f; x += 12.0f) {
    // For n from 0 to 6 the heights run 7, 9, 11, 13, 7, 9, 11.
    const float height = 7.0f + static_cast<float>((n * 5) % 4) * 2.0f;
    SolidBox("House", town, {x, height * 0.5f, 62.0f}, {10.0f, height, 8.0f}, walls[n % 4]);
    Shape("Roof", town, BuiltinMesh::Box, {x, height + 0.3f, 62.0f}, {10.4f, 0.6f, 8.4f},
          {0.35f, 0.3f, 0.3f, 1.0f});
    ++n;
  }
  // The count n carries on from the back row at 7, so the first height here is 8.5 and the wall
  // colours go on in turn. The inner walls stand at x 20 on either side, 3 clear of the paving's
  // edge at 17.
  for (float z = 6.0f; z <= 50.0f; z += 11.0f) {
    for (float side : {-1.0f, 1.0f}) {
      const float height = 6.0f + static_cast<float>(n % 3) * 2.5f;
      SolidBox("House", town, {side * 24.0f, height * 0.5f, z}, {8.0f, height, 9.0f}, walls[n % 4]);
      ++n;
    }
  }
}

}  // namespace

bool BuildBalloonScene(bl::Scene&) {
  GameObject* root = GameObject::Create("GameplayController");
  auto& controller = root->AddComponent<GameplayScript>();

  // Must come before the ground shadows, which look up the town by name.
  BuildSquare();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().setRotation(bl::EulerToQuat({55.0f, 30.0f, 0.0f}));
  sun->AddComponent<bl::Light>();
  // The houses' shadows on the square, for the baked shadow setting.
  world_build::LayGroundShadows({GameObject::FindPath("Town")}, 0.02f);

  Player player = BuildPlayer();
  level_ui::LevelUiOptions options;
  options.levelCaption = "LEVEL";
  level_ui::LevelUi ui = level_ui::BuildLevelUi(options, controller);
  Hud hud = BuildBalloonHud(ui, player);
  Levels levels = BuildBalloonLevels(player, hud.hint);

  controller.Istpersonplayer = player.root;
  controller.BLevelsObject = levels.parent;
  controller.Mode3PlayerT = levels.spots;
  controller.objectivetextformode3 = levels.objectives;
  // Each level's clock gives the countdown when the level is shown.
  controller.LevelTime = levels.seconds.front();
  // Connected once the HUD has replaced the UI's list of play buttons and the controller's fields
  // are set.
  level_ui::ConnectLevelUi(ui, controller);
  autopilot::AddBalloonAutopilotIfWanted();
  return true;
}

// The templates are registered here and not in the builder, so building the scene again does not
// repeat it.
void RegisterBalloonScene() {
  RegisterBalloonTemplates();
  bl::SceneManager::Register(kSceneName, [](bl::Scene& scene) { return BuildBalloonScene(scene); });
}

}  // namespace balloon
