#include "content/world/LevelBatchBuilder.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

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

void AppendTransformed(MeshData& to, const MeshData& from, const glm::mat4& m, glm::vec4 tint) {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  const auto base = static_cast<uint32_t>(to.positions.size());
  for (size_t i = 0; i < from.positions.size(); ++i) {
    to.positions.push_back(glm::vec3(m * glm::vec4(from.positions[i], 1.0f)));
    const glm::vec3 n = i < from.normals.size() ? from.normals[i] : glm::vec3(0, 1, 0);
    to.normals.push_back(glm::normalize(normalMatrix * n));
    to.colors.push_back((from.colors.empty() ? glm::vec4(1.0f) : from.colors[i]) * tint);
  }
  for (uint32_t i : from.indices) to.indices.push_back(base + i);
}

}  // namespace

int BatchStaticShapes(const std::vector<GameObject*>& groups, float cellSize) {
  // Cells keyed by (x, z) index; shadow casters and the rest apart.
  std::map<std::tuple<int, int, bool>, Batch> cells;
  // The casters' shadows on the ground, for the baked shadow setting: one mesh for the whole
  // level (a few thousand flat triangles cost less than a draw per cell).
  MeshData shadows;
  const glm::vec3 sun = SunDirection();
  int merged = 0;
  for (GameObject* group : groups) {
    if (!group) continue;
    for (bl::MeshRenderer* r : group->GetComponentsInChildren<bl::MeshRenderer>()) {
      // See-through shapes are drawn after the others, one by one.
      if (!r->enabled() || r->color.a < 1.0f || !r->hasMesh()) continue;
      const MeshData& mesh = r->usesBuiltin() ? Builtin(r->builtin()) : *r->customMesh();
      const glm::mat4& m = r->transform().localToWorldMatrix();
      const glm::vec3 at = r->transform().position();
      const auto key =
          std::make_tuple(static_cast<int>(std::floor(at.x / cellSize)),
                          static_cast<int>(std::floor(at.z / cellSize)), r->castShadows);
      Batch& b = cells[key];
      b.shadows = r->castShadows;
      AppendTransformed(b.mesh, mesh, m, r->color);
      if (r->castShadows) AppendGroundShadow(shadows, mesh, m, sun, kShadowGroundY);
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
  if (!shadows.indices.empty()) {
    GameObject* o = GameObject::Create("Shadows", holder);
    auto& r = o->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(std::move(shadows)),
                                                glm::vec4(0, 0, 0, kShadowPatchAlpha));
    r.castShadows = false;
    r.shadowPatch = true;
  }
  return merged;
}

}  // namespace world_build
