/*
 * Builds flat shadow meshes that lie on the ground, in two ways. LayGroundShadows walks the
 * renderers under some groups, projects each mesh along the sun through AppendGroundShadow, and
 * gathers the filled outlines into one mesh on one object. AddVehicleShadow works out a size and
 * height from the vehicle's tuning and hands them to AddContactShadow, which parents a shared soft
 * disc to its owner. Both kinds are marked as shadow patches that cast nothing themselves.
 */
#include "content/world/ShadowPatches.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/vehicle/VehicleTuning.h"

namespace world_build {

namespace {

// Positive when the path o, a, b turns counter-clockwise, negative when clockwise and zero when
// the three lie on a line: (0,0), (1,0), (0,1) gives 1.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain: the convex outline, counter-clockwise in (x, z).
std::vector<glm::vec2> Outline(std::vector<glm::vec2> p) {
  // Both passes below need this order by x, then z. It also puts equal points side by side, where
  // their zero cross product drops the repeats.
  std::sort(p.begin(), p.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  if (p.size() < 3) return {};
  std::vector<glm::vec2> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0.0f) --k;
    h[k++] = p[i];
  }
  // The way back starts from the point before the last, which already ends the first chain. The
  // limit t keeps this pass from popping points of that chain.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0.0f) --k;
    h[k++] = p[i - 1];
  }
  // The second pass ends on the starting point again, so the last entry is dropped. Points all on
  // one line leave only two here, which the caller rejects.
  h.resize(k - 1);
  return h;
}

// A disc of dark colour, opaque in the middle and fading to nothing at the rim.
std::shared_ptr<const bl::gfx::MeshData> Blob() {
  // Built on the first call and shared by every contact shadow after that.
  static const std::shared_ptr<const bl::gfx::MeshData> mesh = [] {
    bl::gfx::MeshData m;
    constexpr int kSides = 16;
    const glm::vec4 dark(0.0f, 0.0f, 0.0f, 1.0f), clear(0.0f);
    m.positions.push_back({0, 0, 0});
    m.normals.push_back({0, 1, 0});
    m.colors.push_back(dark);
    for (int ring = 0; ring < 2; ++ring) {
      // The outer radius of 0.5 makes the disc one unit across, so an owner's scale is directly
      // the oval's size.
      const float r = ring == 0 ? 0.32f : 0.5f;  // the inner ring keeps the core dark
      for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSides;
        m.positions.push_back({r * std::sin(a), 0.0f, r * std::cos(a)});
        m.normals.push_back({0, 1, 0});
        m.colors.push_back(ring == 0 ? dark : clear);
      }
    }
    for (uint32_t i = 0; i < kSides; ++i) {
      // Vertex 0 is the centre, 1 to 16 the inner ring and 17 to 32 the rim. The remainder closes
      // the circle: side 15 joins vertex 16 back to vertex 1.
      const uint32_t a = 1 + i, b = 1 + (i + 1) % kSides;
      m.indices.insert(m.indices.end(), {0, a, b});
      m.indices.insert(m.indices.end(), {a, a + kSides, b + kSides, a, b + kSides, b});
    }
    return bl::gfx::Primitives::Shared(std::move(m));
  }();
  return mesh;
}

}  // namespace

glm::vec3 SunDirection() {
  const auto& lights = bl::Light::Live();
  if (!lights.empty()) return glm::normalize(lights.front()->transform().forward());
  return glm::normalize(glm::vec3(0.3f, -0.8f, 0.5f));
}

void AppendGroundShadow(bl::gfx::MeshData& to, const bl::gfx::MeshData& mesh,
                        const glm::mat4& world, const glm::vec3& sun, float groundY) {
  // Keeps the division by -sun.y below away from zero and limits the stretch: at -0.05 a point
  // already lands up to 20 times its height away.
  if (sun.y > -0.05f) return;
  std::vector<glm::vec2> foot;
  foot.reserve(mesh.positions.size());
  for (const glm::vec3& local : mesh.positions) {
    const glm::vec3 p = glm::vec3(world * glm::vec4(local, 1.0f));
    const float up = std::max(p.y - groundY, 0.0f);
    // Slides the point along the sun until it reaches the ground. With sun (0.6, -0.8, 0) and a
    // point 4 above the ground, the factor is 5 and the point moves 3 along x.
    const glm::vec3 q = p + sun * (up / -sun.y);
    foot.emplace_back(q.x, q.z);
  }
  // Only the convex outline is kept, so hollows and gaps in a mesh are filled in its shadow.
  const std::vector<glm::vec2> outline = Outline(std::move(foot));
  if (outline.size() < 3) return;
  // The target may already hold other shadows, so the new indices are offset past its vertices.
  const auto base = static_cast<uint32_t>(to.positions.size());
  for (const glm::vec2& v : outline) {
    to.positions.push_back({v.x, groundY, v.y});
    to.normals.push_back({0, 1, 0});
    to.colors.push_back({0, 0, 0, 1});
  }
  // A fan; counter-clockwise in (x, z) faces up in the game's left-handed axes.
  for (uint32_t i = 1; i + 1 < outline.size(); ++i)
    to.indices.insert(to.indices.end(), {base, base + i + 1, base + i});
}

bl::GameObject* LayGroundShadows(const std::vector<bl::GameObject*>& groups, float groundY) {
  const glm::vec3 sun = SunDirection();
  bl::gfx::MeshData shadows;
  for (bl::GameObject* group : groups) {
    if (!group) continue;
    for (bl::MeshRenderer* r : group->GetComponentsInChildren<bl::MeshRenderer>()) {
      // Patches are skipped so that a shadow never casts another one.
      if (!r->enabled() || !r->castShadows || r->shadowPatch || r->color.a < 1.0f || !r->hasMesh())
        continue;
      // This local keeps a built-in mesh alive for the reference below; a custom mesh is read in
      // place.
      const bl::gfx::MeshData builtin =
          r->usesBuiltin() ? bl::gfx::Primitives::Builtin(r->builtin()) : bl::gfx::MeshData{};
      const bl::gfx::MeshData& mesh = r->usesBuiltin() ? builtin : *r->customMesh();
      AppendGroundShadow(shadows, mesh, r->transform().localToWorldMatrix(), sun, groundY);
    }
  }
  if (shadows.indices.empty()) return nullptr;
  bl::GameObject* o = bl::GameObject::Create("GroundShadows");
  auto& r = o->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(std::move(shadows)),
                                              glm::vec4(0, 0, 0, kShadowPatchAlpha));
  r.castShadows = false;
  r.shadowPatch = true;
  return o;
}

// The second component of size runs along z. As a child, the blob moves and turns with its owner.
void AddContactShadow(bl::GameObject& owner, const glm::vec3& centre, const glm::vec2& size) {
  bl::GameObject* o = bl::GameObject::Create("ContactShadow", &owner);
  o->transform().setLocalPosition(centre);
  o->transform().setLocalScale({size.x, 1.0f, size.y});
  auto& r = o->AddComponent<bl::MeshRenderer>(Blob(), glm::vec4(0, 0, 0, kShadowPatchAlpha));
  r.castShadows = false;
  r.shadowPatch = true;
}

void AddVehicleShadow(bl::GameObject& vehicle, const bl::VehicleTuning& t) {
  // Takes the lower of the chassis underside and the lowest wheel: a connection at 0.5 with rest
  // length 0.3 and radius 0.5 reaches down to -0.3.
  float bottom = t.chassisCenter.y - t.chassisHalfExtents.y;
  for (const bl::WheelSpec& w : t.wheels)
    bottom = std::min(bottom, w.connection.y - t.suspensionRestLength - t.wheelRadius);
  // A little wider and longer than the body: the sun is never straight overhead.
  AddContactShadow(vehicle, {t.chassisCenter.x, bottom + 0.05f, t.chassisCenter.z},
                   {2.0f * t.chassisHalfExtents.x + 1.6f, 2.0f * t.chassisHalfExtents.z + 1.6f});
}

}  // namespace world_build
