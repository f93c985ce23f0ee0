#include "content/freemode/FreeModeLook.h"

#include <cmath>

#include "content/levelfile/LevelFile.h"
#include "content/world/LevelBatchBuilder.h"
#include "content/world/LevelBuilderShapes.h"
#include "gameplay/GameConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;

namespace freemode {

namespace {

// Brighter than white: lit by the night's faint light these still read as glowing.
const glm::vec4 kGlow{4.0f, 3.6f, 2.6f, 1.0f};
const glm::vec4 kPool{1.9f, 1.7f, 1.25f, 1.0f};
const glm::vec4 kBeam{3.0f, 2.9f, 2.3f, 0.35f};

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

// A lamp's head glows and throws a pool of light on the road in front of it.
void LightLamps(const levelfile::LevelData& data, GameObject* world) {
  GameObject* lights = GameObject::Create("StreetLights", world);
  for (const levelfile::Prop& p : data.props) {
    if (p.kind != levelfile::PropKind::Lamp) continue;
    GameObject* lamp = world_build::Point("StreetLight", lights, p.spot.position,
                                          {0.0f, p.spot.yaw, 0.0f});
    world_build::Shape("Glow", lamp, BuiltinMesh::Box, {0, 5.72f, 1.4f}, {0.42f, 0.12f, 0.66f},
                       kGlow);
    world_build::Shape("Pool", lamp, BuiltinMesh::Cylinder, {0, 0.035f, 2.6f}, {7.0f, 0.02f, 7.0f},
                       kPool);
  }
  world_build::BatchStaticShapes({lights}, 120.0f);
}

void Headlights() {
  ForEachBuilt([](GameObject& o) {
    if (o.name() != "Headlight") return;
    o.SetActive(true);
    bl::ForEachInHierarchy(o, [](GameObject& beam) {
      if (auto* r = beam.GetComponent<bl::MeshRenderer>()) r->color = kBeam;
      return true;
    });
  });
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
  Sun(0.22f, {0.55f, 0.65f, 1.0f}, 60.0f);
  bl::RenderSettings::ambientLight = {0.13f, 0.15f, 0.24f};
  bl::RenderSettings::fog.enabled = true;
  bl::RenderSettings::fog.color = {0.05f, 0.07f, 0.13f};
  bl::RenderSettings::fog.start = 60.0f;
  bl::RenderSettings::fog.end = 360.0f;
  Sky({0.01f, 0.02f, 0.06f}, {0.07f, 0.09f, 0.18f});
  LightLamps(data, world);
  Headlights();
}

}  // namespace freemode
