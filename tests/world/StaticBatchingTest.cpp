#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "content/world/LevelBatchBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace world_test {
namespace {

using bl::GameObject;
using bl::gfx::MeshData;

constexpr float kCell = 120.0f;

// A flat quad of road, 4 m square, centred at (x, 0, z).
void AddQuad(MeshData& m, float x, float z) {
  const auto base = static_cast<uint32_t>(m.positions.size());
  for (glm::vec2 c : {glm::vec2{-2, -2}, glm::vec2{-2, 2}, glm::vec2{2, 2}, glm::vec2{2, -2}}) {
    m.positions.push_back({x + c.x, 0.0f, z + c.y});
    m.normals.push_back({0, 1, 0});
  }
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// The meshes of the holder's children of that name ("Batch" or "Shadows").
std::vector<const MeshData*> Made(GameObject& holder, const std::string& name = "Batch") {
  std::vector<const MeshData*> out;
  for (int i = 0; i < holder.transform().childCount(); ++i) {
    GameObject& o = holder.transform().GetChild(i)->gameObject();
    auto* r = o.GetComponent<bl::MeshRenderer>();
    if (o.name() == name && r && r->customMesh()) out.push_back(r->customMesh().get());
  }
  return out;
}

class StaticBatchingTest : public WorldFixture {};

// A street is made in world space on an object at the origin and can run for kilometres: its
// triangles must go to the squares they lie in, or every view would draw the whole map's roads.
TEST_F(StaticBatchingTest, ALongStreetIsSplitIntoTheSquaresItsTrianglesLieIn) {
  GameObject* level = GameObject::Create("BatchLevel");
  GameObject* streets = GameObject::Create("Streets", level);
  MeshData road;
  for (float x : {10.0f, 130.0f, 250.0f, -50.0f}) AddQuad(road, x, 10.0f);
  GameObject* street = GameObject::Create("Street", streets);
  street->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(road));
  // A house standing in the second square, off the origin.
  GameObject* house = GameObject::Create("House", streets);
  house->transform().setPosition({140.0f, 3.0f, 20.0f});
  house->transform().setLocalScale({6.0f, 6.0f, 6.0f});
  auto& walls = house->AddComponent<bl::MeshRenderer>(bl::gfx::BuiltinMesh::Box);
  walls.castShadows = false;

  ASSERT_EQ(world_build::BatchStaticShapes({streets}, kCell), 2);
  EXPECT_FALSE(walls.enabled());
  bl::Transform* holder = level->transform().Find("StaticBatches");
  ASSERT_NE(holder, nullptr);
  const std::vector<const MeshData*> batches = Made(holder->gameObject());
  // Squares -1, 0, 1 and 2 along x; the house has one of its own (it casts no shadow).
  ASSERT_EQ(batches.size(), 5u);
  size_t triangles = 0;
  for (const MeshData* m : batches) {
    ASSERT_TRUE(m->Validate().empty()) << m->Validate();
    const float square = std::floor(m->positions.front().x / kCell);
    for (const glm::vec3& p : m->positions)
      EXPECT_EQ(std::floor(p.x / kCell), square) << "a batch reaches over its square";
    EXPECT_EQ(m->normals.size(), m->positions.size());
    triangles += m->indices.size() / 3;
  }
  EXPECT_EQ(triangles, 4u * 2u + 12u);
}

// The baked shadows on the ground are cut the same way: a view draws the patches near it only.
TEST_F(StaticBatchingTest, EachSquareHasTheShadowsOfItsOwnCasters) {
  GameObject* level = GameObject::Create("BatchLevel");
  GameObject* props = GameObject::Create("Props", level);
  for (float x : {10.0f, 250.0f, 260.0f}) {
    GameObject* post = GameObject::Create("Post", props);
    post->transform().setPosition({x, 2.0f, 30.0f});
    post->transform().setLocalScale({1.0f, 4.0f, 1.0f});
    post->AddComponent<bl::MeshRenderer>(bl::gfx::BuiltinMesh::Box);
  }
  ASSERT_EQ(world_build::BatchStaticShapes({props}, kCell), 3);
  const std::vector<const MeshData*> patches =
      Made(level->transform().Find("StaticBatches")->gameObject(), "Shadows");
  ASSERT_EQ(patches.size(), 2u);
  for (const MeshData* m : patches) {
    const glm::vec4 sphere = m->BoundingSphere();
    EXPECT_LT(sphere.w, 30.0f) << "a patch holds the shadows of one square, not the level's";
  }
}

}  // namespace
}  // namespace world_test
