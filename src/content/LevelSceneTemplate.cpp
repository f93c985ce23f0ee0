/*
 * Builds a bare straight level in code: flat ground, a road object that carries only a position,
 * and a trigger box as the finish, all under one root named after the level. Registering stores a
 * builder for each name from Level1 to Level10. GameContent.cpp does this before
 * RegisterCareerLevels, which uses names of the same form.
 */
#include "content/LevelSceneTemplate.h"

#include <string>

#include "gameplay/complete10.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/Templates.h"

using bl::GameObject;

namespace {

constexpr float kRoadLength = 300.0f;
constexpr float kGroundHalf = 400.0f;

GameObject* MakeGround(GameObject* parent) {
  GameObject* ground = GameObject::Create("Ground", parent);
  ground->setTag("ground");
  auto& mesh = ground->AddComponent<bl::MeshCollider>();
  const float h = kGroundHalf;
  // Both triangles are wound to face up (+y).
  mesh.SetMesh({{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}}, {0, 1, 2, 0, 2, 3});
  return ground;
}

GameObject* MakeRoad(GameObject* parent) {
  GameObject* road = GameObject::Create("Road", parent);
  // The centre is at 300 * 0.5 - 20 = 130, so the length spans z from -20 to 280.
  road->transform().setLocalPosition({0.0f, 0.01f, kRoadLength * 0.5f - 20.0f});
  return road;
}

GameObject* MakeFinish(GameObject* parent) {
  GameObject* finish = GameObject::Create("FinishVolume", parent);
  finish->transform().setLocalPosition({0.0f, 2.0f, kPlaceholderFinishDistance});
  auto& box = finish->AddComponent<bl::BoxCollider>();
  box.setSize({10.0f, 4.0f, 3.0f});
  box.setIsTrigger(true);
  // No checkpoints on a straight road: the finish that needs none.
  finish->AddComponent<complete10>();
  return finish;
}

}  // namespace

GameObject* BuildPlaceholderLevel(int n) {
  GameObject* root = GameObject::Create("Level" + std::to_string(n));
  MakeGround(root);
  MakeRoad(root);
  MakeFinish(root);
  return root;
}

void RegisterLevelTemplates() {
  // Each builder keeps its own copy of n, as it can run after the loop has ended.
  for (int n = 1; n <= 10; ++n)
    bl::Templates::Register("Level" + std::to_string(n),
                            [n](bl::Scene&) { return BuildPlaceholderLevel(n); });
}
