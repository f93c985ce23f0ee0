#pragma once
#include <string>
#include <vector>

#include "content/LevelUiBuilder.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace gameplay_test {

// Small stand-ins for the Destruction and Balloon scenes: the shared level UI, a controller
// and ten levels, built in the test.
struct ModeScene {
  GameplayScript* controller = nullptr;
  LevelUi ui;
  std::vector<bl::GameObject*> levels;
  std::vector<bl::Transform*> spots;
  bl::GameObject* player = nullptr;
};

// Level k has k % 4 + 1 target cars (inactive until released), each with a rigid body.
inline void BuildDestruction(ModeScene& out) {
  auto* root = bl::GameObject::Create("GameplayController");
  out.controller = &root->AddComponent<GameplayScript>();
  out.controller->LevelTime = 120.0f;
  LevelUiOptions options;
  options.showTargetCount = true;
  options.levelCaption = "LEVEL";
  out.ui = BuildLevelUi(options, *out.controller);
  auto* levels = bl::GameObject::Create("Levels");
  for (int k = 0; k < 10; ++k) {
    auto* level = bl::GameObject::Create("DLevel" + std::to_string(k + 1), levels);
    level->SetActive(false);
    auto* cars = bl::GameObject::Create("Cars", level);
    for (int c = 0; c < k % 4 + 1; ++c) {
      auto* car = bl::GameObject::Create("Car" + std::to_string(c), cars);
      car->transform().setPosition({4.0f * c, 1.0f, 30.0f * k});
      car->AddComponent<bl::BoxCollider>().setSize({2.0f, 1.5f, 4.0f});
      car->AddComponent<bl::Rigidbody>().setMass(1200.0f);
      car->SetActive(false);
    }
    out.levels.push_back(level);
  }
  out.controller->LevelsObject = levels;
  ConnectLevelUi(out.ui, *out.controller);
}

inline void BuildBalloon(ModeScene& out) {
  auto* root = bl::GameObject::Create("GameplayController");
  out.controller = &root->AddComponent<GameplayScript>();
  out.controller->LevelTime = 120.0f;
  LevelUiOptions options;
  options.levelCaption = "LEVEL";
  out.ui = BuildLevelUi(options, *out.controller);
  out.player = bl::GameObject::Create("FirstPersonPlayer");
  out.player->SetActive(false);
  auto* levels = bl::GameObject::Create("BLevels");
  auto* spots = bl::GameObject::Create("Spots");
  for (int k = 0; k < 10; ++k) {
    auto* level = bl::GameObject::Create("BLevel" + std::to_string(k + 1), levels);
    level->SetActive(false);
    out.levels.push_back(level);
    auto* spot = bl::GameObject::Create("Spot" + std::to_string(k + 1), spots);
    spot->transform().setPosition({10.0f * k, 0.5f, -3.0f});
    spot->transform().setEulerAngles({0.0f, 20.0f * k, 0.0f});
    out.spots.push_back(&spot->transform());
    out.controller->objectivetextformode3.push_back("Pop the balloons of level " +
                                                    std::to_string(k + 1));
  }
  out.controller->Istpersonplayer = out.player;
  out.controller->BLevelsObject = levels;
  out.controller->Mode3PlayerT = out.spots;
  ConnectLevelUi(out.ui, *out.controller);
}

}  // namespace gameplay_test
