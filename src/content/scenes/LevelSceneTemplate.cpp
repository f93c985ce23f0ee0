/*
 * Builds the placeholder level: flat ground, a straight road with kerbs, rows of buildings and a
 * finish under an arch. BuildPlaceholderLevel creates the root and hangs each part below it, so
 * the whole level is one object tree. Nothing is random, and the level number changes only the
 * root's name.
 */
#include "content/scenes/LevelSceneTemplate.h"

#include <string>

#include "gameplay/complete10.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using bl::GameObject;

namespace scenes {

namespace {

// Metres. The road mesh, the kerbs and the rows of buildings all follow from this length.
constexpr float kRoadLength = 300.0f;
// Half the side of the square ground, which is therefore 800 m by 800 m.
constexpr float kGroundHalf = 400.0f;

constexpr glm::vec4 kGrass{0.36f, 0.58f, 0.30f, 1.0f};
constexpr glm::vec4 kKerb{0.72f, 0.72f, 0.70f, 1.0f};
constexpr glm::vec4 kPost{0.85f, 0.85f, 0.88f, 1.0f};
constexpr glm::vec4 kBanner{0.98f, 0.76f, 0.12f, 1.0f};

// A box drawn at a local pose, size in metres.
GameObject* MakeBlock(const std::string& name, GameObject* parent, glm::vec3 at, glm::vec3 size,
                      glm::vec4 color, bool solid) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().setLocalPosition(at);
  // The size is the object's scale, so anything parented to a block would be stretched with it.
  o->transform().setLocalScale(size);
  o->AddComponent<bl::MeshRenderer>(bl::gfx::BuiltinMesh::Box, color);
  if (solid) o->AddComponent<bl::BoxCollider>();
  return o;
}

GameObject* MakeGround(GameObject* parent) {
  GameObject* ground = GameObject::Create("Ground", parent);
  ground->setTag("ground");
  auto& mesh = ground->AddComponent<bl::MeshCollider>();
  const float h = kGroundHalf;
  // Two triangles share the edge from corner 0 to corner 2. Both go round in the same direction,
  // so they face the same way: up.
  mesh.SetMesh({{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}}, {0, 1, 2, 0, 2, 3});
  // The drawn plane is a separate child, so its scale doesn't touch the collision mesh, which is
  // already in metres.
  GameObject* grass = GameObject::Create("Grass", ground);
  grass->transform().setLocalScale({2.0f * h, 1.0f, 2.0f * h});
  auto& r = grass->AddComponent<bl::MeshRenderer>(bl::gfx::BuiltinMesh::Plane, kGrass);
  r.castShadows = false;
  return ground;
}

GameObject* MakeRoad(GameObject* parent) {
  GameObject* road = GameObject::Create("Road", parent);
  // The centre lies at z = 150 - 20 = 130, so the road runs from -20 to 280 and begins behind the
  // start. The 2 cm lift keeps it from flickering against the grass.
  road->transform().setLocalPosition({0.0f, 0.02f, kRoadLength * 0.5f - 20.0f});
  bl::gfx::RoadStripOptions strip;
  strip.length = kRoadLength;
  // Made on the first call and shared by every later road, so the strip options must not vary
  // between calls.
  static const auto mesh = bl::gfx::Primitives::Shared(bl::gfx::Primitives::RoadStrip(strip));
  road->AddComponent<bl::MeshRenderer>(mesh).castShadows = false;
  // Kerbs along both edges, in short pieces (wheel rays stay exact on small boxes).
  const float edge = strip.lanes * strip.laneWidth * 0.5f + strip.margin + 0.25f;
  constexpr float kPiece = 20.0f;
  // Centres run from -140 to 140 in steps of 20: 15 pieces a side that cover the 300 m exactly. A
  // length that isn't a multiple of kPiece would make the last piece overshoot.
  for (float z = -kRoadLength * 0.5f + kPiece * 0.5f; z < kRoadLength * 0.5f; z += kPiece)
    for (int side = -1; side <= 1; side += 2)
      MakeBlock("Kerb", road, {side * edge, 0.1f, z}, {0.5f, 0.2f, kPiece}, kKerb, true);
  return road;
}

// Simple blocks of houses and shops on both sides, the same in every run.
void MakeTown(GameObject* parent) {
  static constexpr glm::vec4 kWalls[] = {{0.85f, 0.62f, 0.45f, 1.0f},
                                         {0.70f, 0.74f, 0.80f, 1.0f},
                                         {0.92f, 0.86f, 0.70f, 1.0f},
                                         {0.60f, 0.45f, 0.40f, 1.0f}};
  GameObject* town = GameObject::Create("Town", parent);
  int i = 0;
  // Rows stand at z = -10, 16 and so on up to 250, 11 in all. Buildings 18 m long leave gaps of 8
  // m.
  for (float z = -10.0f; z < kRoadLength - 30.0f; z += 26.0f, ++i) {
    for (int side = -1; side <= 1; side += 2) {
      // Facing buildings differ by one step in the palette, so they never share a colour: row 0
      // gets 0 and 1, row 1 gets 3 and 0. The 4 is the size of kWalls.
      const int k = (i * 3 + (side > 0 ? 1 : 0)) % 4;
      // Gives 6, 9, 12 or 15 m; in row 0 the left side gets 12 and the right side 6. Adding 11
      // keeps the sum positive when side is -1, since % of a negative number could give a height
      // below 6.
      const float height = 6.0f + static_cast<float>((i * 7 + side * 5 + 11) % 4) * 3.0f;
      // Centred 17 m out and 12 m wide, the walls begin 11 m from the middle of the road.
      MakeBlock("Building", town, {side * 17.0f, height * 0.5f, z}, {12.0f, height, 18.0f},
                kWalls[k], true);
    }
  }
}

GameObject* MakeFinish(GameObject* parent) {
  GameObject* finish = GameObject::Create("FinishVolume", parent);
  finish->transform().setLocalPosition({0.0f, 2.0f, kPlaceholderFinishDistance});
  auto& box = finish->AddComponent<bl::BoxCollider>();
  box.setSize({10.0f, 4.0f, 3.0f});
  // A trigger reports the bus without stopping it.
  box.setIsTrigger(true);
  // No checkpoints on a straight road: the finish that needs none.
  finish->AddComponent<complete10>();
  // An arch over the road the player can see from the start.
  GameObject* arch = GameObject::Create("FinishArch", parent);
  arch->transform().setLocalPosition({0.0f, 0.0f, kPlaceholderFinishDistance});
  // The posts are solid, but their inner faces are 5.9 m from the middle, outside the finish
  // volume's 5 m half width.
  for (int side = -1; side <= 1; side += 2)
    MakeBlock("Post", arch, {side * 6.2f, 3.5f, 0.0f}, {0.6f, 7.0f, 0.6f}, kPost, true);
  // Not solid; its lower edge hangs at 6.6 - 0.7 = 5.9 m, and its 13 m reach the outer faces of
  // the posts.
  MakeBlock("Banner", arch, {0.0f, 6.6f, 0.0f}, {13.0f, 1.4f, 0.4f}, kBanner, false);
  return finish;
}

}  // namespace

GameObject* BuildPlaceholderLevel(int n) {
  GameObject* root = GameObject::Create("Level" + std::to_string(n));
  MakeGround(root);
  MakeRoad(root);
  MakeTown(root);
  MakeFinish(root);
  return root;
}

}  // namespace scenes
