/*
 * Builds small Destruction and Balloon scenes for tests, to be called from a scene's load
 * callback. Both builders create the controller first, because the level UI is built against it,
 * then ten inactive levels, and connect the UI last. The controller receives the parent objects
 * and lists, while the test gets pointers to the same objects through ModeScene.
 */
#pragma once
#include <string>
#include <vector>

#include "content/ui/LevelUiBuilder.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WheeledVehicle.h"

namespace gameplay_test {

// Small stand-ins for the Destruction and Balloon scenes: the shared level UI, a controller
// and ten levels, built in the test.
struct ModeScene {
  // The pointers here do not own anything; they refer to objects of the loaded scene and must not
  // be used after it is gone.
  GameplayScript* controller = nullptr;
  level_ui::LevelUi ui;
  std::vector<bl::GameObject*> levels;
  std::vector<bl::Transform*> spots;
  // Stays null in a Destruction scene, where spots is empty too.
  bl::GameObject* player = nullptr;
};

// Flat ground for the target cars to drive on.
inline void BuildGround() {
  auto* ground = bl::GameObject::Create("Ground");
  ground->setTag("ground");
  const float h = 500.0f;
  // Two triangles form a square 1000 m wide at height 0. Their corner order makes both normals
  // point up, towards the cars.
  ground->AddComponent<bl::MeshCollider>().SetMesh(
      {{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}}, {0, 1, 2, 0, 2, 3});
}

// Level k has k % 4 + 1 target cars (inactive until released), each a traffic car driven
// by an AI driver straight down its own lane.
inline void BuildDestruction(ModeScene& out) {
  BuildGround();
  auto* root = bl::GameObject::Create("GameplayController");
  out.controller = &root->AddComponent<GameplayScript>();
  out.controller->LevelTime = 120.0f;
  level_ui::LevelUiOptions options;
  options.showTargetCount = true;
  options.levelCaption = "LEVEL";
  out.ui = level_ui::BuildLevelUi(options, *out.controller);
  auto* levels = bl::GameObject::Create("Levels");
  for (int k = 0; k < 10; ++k) {
    auto* level = bl::GameObject::Create("DLevel" + std::to_string(k + 1), levels);
    // Levels start inactive, so one that is active later was switched on by the controller.
    level->SetActive(false);
    auto* cars = bl::GameObject::Create("Cars", level);
    // The count repeats every four levels: DLevel1 has one car, DLevel4 has four and DLevel5 has
    // one again.
    for (int c = 0; c < k % 4 + 1; ++c) {
      auto* car = bl::GameObject::Create("Car" + std::to_string(c), cars);
      // Lanes lie 6 m apart, so cars driving straight ahead keep clear of each other.
      const glm::vec3 start{6.0f * c, 0.3f, 0.0f};
      car->transform().setPosition(start);
      const bl::VehicleTuning tuning = bl::VehicleTuning::Car();
      // Chassis and vehicle take the same tuning, so body and wheels describe one car.
      bl::WheeledVehicle::AddChassis(*car, tuning);
      car->AddComponent<bl::WheeledVehicle>(tuning);
      auto& driver = car->AddComponent<bl::AIDriver>();
      // Both points keep the car's own x, which makes the route straight, and the far one at 400 m
      // is still on the ground that ends at 500 m.
      driver.SetRoute({start + glm::vec3(0, 0, 20), start + glm::vec3(0, 0, 400)}, false);
      car->SetActive(false);
    }
    out.levels.push_back(level);
  }
  out.controller->LevelsObject = levels;
  level_ui::ConnectLevelUi(out.ui, *out.controller);
}

inline void BuildBalloon(ModeScene& out) {
  auto* root = bl::GameObject::Create("GameplayController");
  out.controller = &root->AddComponent<GameplayScript>();
  out.controller->LevelTime = 120.0f;
  level_ui::LevelUiOptions options;
  options.levelCaption = "LEVEL";
  out.ui = level_ui::BuildLevelUi(options, *out.controller);
  out.player = bl::GameObject::Create("FirstPersonPlayer");
  out.player->SetActive(false);
  auto* levels = bl::GameObject::Create("BLevels");
  auto* spots = bl::GameObject::Create("Spots");
  for (int k = 0; k < 10; ++k) {
    auto* level = bl::GameObject::Create("BLevel" + std::to_string(k + 1), levels);
    level->SetActive(false);
    out.levels.push_back(level);
    auto* spot = bl::GameObject::Create("Spot" + std::to_string(k + 1), spots);
    // Position and heading differ for every level, so a player placed at the wrong spot is
    // noticed. Spot4 is at x = 30 and turned by 60 degrees.
    spot->transform().setPosition({10.0f * k, 0.5f, -3.0f});
    spot->transform().setEulerAngles({0.0f, 20.0f * k, 0.0f});
    out.spots.push_back(&spot->transform());
    // Entry k holds the text of level k + 1, in step with the levels and spots.
    out.controller->objectivetextformode3.push_back("Pop the balloons of level " +
                                                    std::to_string(k + 1));
  }
  out.controller->Istpersonplayer = out.player;
  out.controller->BLevelsObject = levels;
  out.controller->Mode3PlayerT = out.spots;
  level_ui::ConnectLevelUi(out.ui, *out.controller);
}

}  // namespace gameplay_test
