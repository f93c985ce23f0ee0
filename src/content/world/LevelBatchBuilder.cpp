#include "content/world/LevelBatchBuilder.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "content/world/ShadowPatches.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using bl::GameObject;
using bl::gfx::MeshData;

namespace world_build {

namespace {

// Just over the pavements (15 cm kerbs), so a shadow reaches across them and the road.
constexpr float kShadowGroundY = 0.17f;

struct Batch {
  MeshData mesh;
  bool shadows = false;
};

const MeshData& Builtin(bl::gfx::BuiltinMesh kind) {
  static std::map<bl::gfx::BuiltinMesh, MeshData> cache;
  auto it = cache.find(kind);
  if (it == cache.end()) it = cache.emplace(kind, bl::gfx::Primitives::Builtin(kind)).first;
  return it->second;
}

using CellKey = std::tuple<int, int, bool>;

CellKey CellOf(glm::vec3 at, float cellSize, bool shadows) {
  return {static_cast<int>(std::floor(at.x / cellSize)),
          static_cast<int>(std::floor(at.z / cellSize)), shadows};
}

// The shape placed by `m` into the cells its triangles lie in, each triangle by its centre:
// a street's mesh is made in world space around the origin and runs for kilometres, so it is
// where its triangles are that counts, not where its object stands. `slot` is scratch (a
// shape's vertex index in the cell being filled, per cell touched).
void AppendTransformed(std::map<CellKey, Batch>& cells, const MeshData& from, const glm::mat4& m,
                       glm::vec4 tint, float cellSize, bool shadows,
                       std::map<CellKey, std::vector<uint32_t>>& slot) {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  std::vector<glm::vec3> world(from.positions.size());
  for (size_t i = 0; i < world.size(); ++i)
    world[i] = glm::vec3(m * glm::vec4(from.positions[i], 1.0f));
  slot.clear();
  constexpr uint32_t kUnset = ~0u;
  for (size_t t = 0; t + 2 < from.indices.size(); t += 3) {
    const uint32_t* tri = &from.indices[t];
    const CellKey key =
        CellOf((world[tri[0]] + world[tri[1]] + world[tri[2]]) / 3.0f, cellSize, shadows);
    Batch& b = cells[key];
    b.shadows = shadows;
    std::vector<uint32_t>& at = slot[key];
    if (at.empty()) at.assign(world.size(), kUnset);
    for (int k = 0; k < 3; ++k) {
      const uint32_t i = tri[k];
      if (at[i] == kUnset) {
        at[i] = static_cast<uint32_t>(b.mesh.positions.size());
        b.mesh.positions.push_back(world[i]);
        const glm::vec3 n = i < from.normals.size() ? from.normals[i] : glm::vec3(0, 1, 0);
        b.mesh.normals.push_back(glm::normalize(normalMatrix * n));
        b.mesh.colors.push_back((from.colors.empty() ? glm::vec4(1.0f) : from.colors[i]) * tint);
      }
      b.mesh.indices.push_back(at[i]);
    }
  }
}

// Where the thing a shape belongs to stands (a tree, a house: the group's child that holds
// it): up a hill its shadow falls on the road's bank there, not on the level ground below.
float Base(const bl::MeshRenderer& r, const GameObject& group) {
  const bl::Transform* t = &r.transform();
  while (t->parent() && &t->parent()->gameObject() != &group) t = t->parent();
  return t->position().y;
}

}  // namespace

int BatchStaticShapes(const std::vector<GameObject*>& groups, float cellSize) {
  // Cells keyed by (x, z) index; shadow casters and the rest apart.
  std::map<CellKey, Batch> cells;
  std::map<CellKey, std::vector<uint32_t>> slot;
  // The casters' shadows on the ground, for the baked shadow setting, a mesh per square as
  // the shapes: one for the whole level is drawn (all of its triangles) by every view.
  std::map<CellKey, MeshData> shadows;
  const glm::vec3 sun = SunDirection();
  int merged = 0;
  for (GameObject* group : groups) {
    if (!group) continue;
    for (bl::MeshRenderer* r : group->GetComponentsInChildren<bl::MeshRenderer>()) {
      // See-through shapes are drawn after the others, one by one.
      if (!r->enabled() || r->color.a < 1.0f || !r->hasMesh()) continue;
      const MeshData& mesh = r->usesBuiltin() ? Builtin(r->builtin()) : *r->customMesh();
      const glm::mat4& m = r->transform().localToWorldMatrix();
      AppendTransformed(cells, mesh, m, r->color, cellSize, r->castShadows, slot);
      if (r->castShadows) {
        const glm::vec3 centre(m * glm::vec4(glm::vec3(mesh.BoundingSphere()), 1.0f));
        AppendGroundShadow(shadows[CellOf(centre, cellSize, true)], mesh, m, sun,
                           kShadowGroundY + Base(*r, *group));
      }
      r->setEnabled(false);
      ++merged;
    }
  }
  GameObject* holder =
      GameObject::Create("StaticBatches", groups.empty() ? nullptr : groups[0]->parentObject());
  for (auto& [key, batch] : cells) {
    GameObject* o = GameObject::Create("Batch", holder);
    auto& r = o->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(std::move(batch.mesh)));
    r.castShadows = batch.shadows;
  }
  for (auto& [key, patch] : shadows) {
    if (patch.indices.empty()) continue;
    GameObject* o = GameObject::Create("Shadows", holder);
    auto& r = o->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(std::move(patch)),
                                                glm::vec4(0, 0, 0, kShadowPatchAlpha));
    r.castShadows = false;
    r.shadowPatch = true;
  }
  return merged;
}

}  // namespace world_build
