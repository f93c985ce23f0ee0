#include "content/freemode/FreeModeLook.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/bus/BusModelCatalog.h"
#include "content/levelfile/LevelFile.h"
#include "content/world/LevelBuilderShapes.h"
#include "gameplay/GameConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;

namespace freemode {

namespace {

// Brighter than white: lit by the night's faint light these still read as glowing.
const glm::vec4 kGlow{9.0f, 7.5f, 3.5f, 1.0f};
// Light on the road: see-through (its vertices fade it to nothing at the rim), so the tint's
// alpha only has to be below one for the light to be blended over what it falls on.
const glm::vec4 kPool{3.4f, 2.5f, 0.95f, 0.99f};
const glm::vec4 kBeam{9.0f, 8.0f, 4.5f, 0.2f};
const glm::vec4 kLitRoad{6.0f, 5.4f, 3.2f, 0.99f};

// A flat patch of light facing up, strongest in the middle: a disc of radius 0.5 (scaled by
// its object) whose alpha falls from `middle` to nothing at the rim.
std::shared_ptr<const bl::gfx::MeshData> LightPatch(float middle) {
  bl::gfx::MeshData m;
  // Few facets: a patch of light is soft at its rim anyway, and every triangle costs.
  constexpr int kSides = 10;
  constexpr float kRings[] = {0.0f, 0.28f, 0.5f};
  constexpr float kFade[] = {1.0f, 0.7f, 0.0f};
  for (int ring = 0; ring < 3; ++ring)
    for (int i = 0; i < (ring == 0 ? 1 : kSides); ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kSides;
      m.positions.push_back({kRings[ring] * std::sin(a), 0.0f, kRings[ring] * std::cos(a)});
      m.normals.push_back({0, 1, 0});
      m.colors.push_back({1.0f, 1.0f, 1.0f, middle * kFade[ring]});
    }
  auto at = [](int ring, int i) {
    return ring == 0 ? 0u : static_cast<uint32_t>(1 + (ring - 1) * kSides + (i % kSides));
  };
  for (int i = 0; i < kSides; ++i) {
    m.indices.insert(m.indices.end(), {0u, at(1, i), at(1, i + 1)});
    m.indices.insert(m.indices.end(),
                     {at(1, i), at(2, i), at(2, i + 1), at(1, i), at(2, i + 1), at(1, i + 1)});
  }
  return bl::gfx::Primitives::Shared(std::move(m));
}

// A lamp's pool is stronger in the middle than the headlights' patch.
const std::shared_ptr<const bl::gfx::MeshData>& PoolPatch() {
  static const auto mesh = LightPatch(0.6f);
  return mesh;
}
const std::shared_ptr<const bl::gfx::MeshData>& BeamPatch() {
  static const auto mesh = LightPatch(0.45f);
  return mesh;
}

// `size` across and along.
GameObject* LightOnRoad(const std::string& name, GameObject* parent, glm::vec3 at, glm::vec2 size,
                        const std::shared_ptr<const bl::gfx::MeshData>& patch, glm::vec4 colour) {
  GameObject* o = world_build::Point(name, parent, at);
  o->transform().setLocalScale({size.x, 1.0f, size.y});
  auto& r = o->AddComponent<bl::MeshRenderer>(patch, colour);
  r.castShadows = false;
  return o;
}

template <class F>
void ForEachBuilt(F&& fn) {
  bl::Scene* scene = bl::Scene::target();
  if (!scene) return;
  for (GameObject* root : scene->roots())
    bl::ForEachInHierarchy(*root, [&](GameObject& o) {
      fn(o);
      return true;
    });
}

void Sky(glm::vec3 top, glm::vec3 horizon) {
  ForEachBuilt([&](GameObject& o) {
    for (bl::Camera* c : o.GetComponents<bl::Camera>()) {
      c->skyTop = top;
      c->skyHorizon = horizon;
    }
  });
}

void Sun(float intensity, glm::vec3 colour, float pitch) {
  ForEachBuilt([&](GameObject& o) {
    if (auto* sun = o.GetComponent<bl::Light>()) {
      sun->intensity = intensity;
      sun->color = colour;
      o.transform().setRotation(bl::EulerToQuat({pitch, 35.0f, 0.0f}));
    }
  });
}

// A lamp's head glows and throws a pool of light on the road in front of it. These stay out
// of the static batches, whose vertex colours stop at white: only a shape's own colour can
// outshine the night's light.
void LightLamps(const levelfile::LevelData& data, GameObject* world) {
  GameObject* lights = GameObject::Create("StreetLights", world);
  for (const levelfile::Prop& p : data.props) {
    if (p.kind != levelfile::PropKind::Lamp) continue;
    GameObject* lamp =
        world_build::Point("StreetLight", lights, p.spot.position, {0.0f, p.spot.yaw, 0.0f});
    world_build::Shape("Glow", lamp, BuiltinMesh::Box, {0, 5.72f, 1.4f}, {0.42f, 0.12f, 0.66f},
                       kGlow);
    LightOnRoad("Pool", lamp, {0, 0.05f, 2.6f}, {8.0f, 8.0f}, PoolPatch(), kPool);
  }
}

// The buses' headlights come on, brighter, with the patch of road they light ahead; the
// headlight button still switches them.
void Headlights() {
  std::vector<GameObject*> lamps;
  ForEachBuilt([&](GameObject& o) {
    if (o.name() == "Headlight") lamps.push_back(&o);
  });
  for (GameObject* lamp : lamps) {
    bl::ForEachInHierarchy(*lamp, [](GameObject& beam) {
      if (auto* r = beam.GetComponent<bl::MeshRenderer>()) r->color = kBeam;
      return true;
    });
    GameObject* bus = lamp->parentObject();
    const float front =
        bus ? bus->transform().InverseTransformPoint(lamp->transform().position()).y : 0.0f;
    // On the road: the bus's origin stands at its rest height above it.
    const float road = -bus::BusModelData::kRestHeight - front + 0.04f;
    // From just ahead of the bumper, widening as the beams spread.
    LightOnRoad("LitRoad", lamp, {0.0f, road, 14.0f}, {7.0f, 24.0f}, BeamPatch(), kLitRoad);
    lamp->SetActive(true);
  }
}

}  // namespace

Environment ChosenEnvironment() {
  return GameConstants::enviormentNo == static_cast<int>(Environment::Night) ? Environment::Night
                                                                             : Environment::Day;
}

void ApplyEnvironment(Environment e, const levelfile::LevelData& data, GameObject* world) {
  if (e == Environment::Day) {
    Sun(1.0f, {1.0f, 0.96f, 0.9f}, 50.0f);
    return;
  }
  Sun(0.25f, {0.6f, 0.7f, 1.0f}, 60.0f);
  bl::RenderSettings::ambientLight = {0.13f, 0.15f, 0.24f};
  bl::RenderSettings::fog.enabled = true;
  bl::RenderSettings::fog.color = {0.05f, 0.07f, 0.13f};
  // The dark closes in: beyond 150 m the town is all night, and none of it is drawn.
  bl::RenderSettings::fog.start = 50.0f;
  bl::RenderSettings::fog.end = 150.0f;
  Sky({0.01f, 0.02f, 0.06f}, {0.07f, 0.09f, 0.18f});
  LightLamps(data, world);
  Headlights();
}

}  // namespace freemode
