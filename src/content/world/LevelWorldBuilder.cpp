#include "content/world/LevelWorldBuilder.h"

#include "content/bus/BusModelCatalog.h"
#include "content/freemode/FreeModeLook.h"
#include "content/levelfile/LevelFile.h"
#include "content/world/LevelBatchBuilder.h"
#include "content/world/LevelBuilderSceneRefs.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelPropBuilder.h"
#include "content/world/LevelRoadBuilder.h"
#include "content/world/LevelRoundaboutBuilder.h"
#include "content/world/LevelScriptedBuilder.h"
#include "content/world/LevelSignalBuilder.h"
#include "content/world/LevelStopBuilder.h"
#include "content/world/LevelTrafficBuilder.h"
#include "content/world/LevelVolumeBuilder.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"

using bl::GameObject;

namespace world_build {

namespace {

const glm::vec4 kGrass{0.40f, 0.58f, 0.30f, 1.0f};
// The side of a square of ground whose unmoving shapes make one mesh.
constexpr float kBatchCell = 120.0f;

void BuildGround(const levelfile::LevelData& data, GameObject* root) {
  const float h = data.GroundHalfSize();
  GameObject* ground = GameObject::Create("Ground", root);
  ground->setTag("ground");
  // A triangle mesh: wheel rays stay exact over the whole town.
  ground->AddComponent<bl::MeshCollider>().SetMesh({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
                                                   {0, 1, 2, 0, 2, 3});
  world_build::Shape("Grass", ground, bl::gfx::BuiltinMesh::Plane, {0, 0, 0},
                     {2.0f * h, 1.0f, 2.0f * h}, kGrass);
}

void Atmosphere() {
  bl::RenderSettings::ambientLight = {0.42f, 0.45f, 0.50f};
  bl::RenderSettings::fog.enabled = true;
  bl::RenderSettings::fog.color = {0.78f, 0.86f, 0.94f};
  bl::RenderSettings::fog.start = 140.0f;
  bl::RenderSettings::fog.end = 520.0f;
  bl::RenderSettings::shadowDistance = 90.0f;
}

// Every bus stands at the start, on its wheels, facing along the road (up or down it).
void PlaceBuses(const levelfile::LevelData& data, const LevelBuilderSceneRefs& refs) {
  for (GameObject* bus : refs.buses) {
    bus->transform().setPosition(data.spawn.position +
                                 glm::vec3(0.0f, bus::BusModelData::kRestHeight, 0.0f));
    bus->transform().setRotation(bl::EulerToQuat({-data.spawn.pitch, data.spawn.yaw, 0.0f}));
  }
}

// The running sound that goes quiet when the level is won.
void GiveEngineSound(const LevelBuilderSceneRefs& refs) {
  auto* controller = GameObject::FindObjectOfType<GameplayScript>();
  if (controller && !controller->ssound) controller->ssound = refs.engineSound;
}

}  // namespace

GameObject* BuildLevelWorld(const levelfile::LevelData& data, const std::string& rootName) {
  const LevelBuilderSceneRefs refs = LevelBuilderSceneRefs::Find();
  GameObject* root = GameObject::Create(rootName);
  Atmosphere();
  BuildGround(data, root);
  BuildStreets(data, root);
  BuildBuildings(data, root);
  BuildProps(data, root);
  BuildCheckpoints(data, root);
  if (!data.free) BuildFinish(data, root);
  BuildHazards(data, refs, root);
  BuildScripted(data, refs, root);
  BuildStops(data, refs, root);
  BuildTraffic(data, root);
  BuildTrafficLights(data, root);
  BuildGiveWay(data, root);
  BuildRoundaboutGiveWay(data, root);
  // What never moves or hides is drawn as a few large meshes.
  BatchStaticShapes(
      {root->transform().Find("Streets") ? &root->transform().Find("Streets")->gameObject()
                                         : nullptr,
       &root->transform().Find("Buildings")->gameObject(),
       &root->transform().Find("Props")->gameObject()},
      kBatchCell);
  PlaceBuses(data, refs);
  GiveEngineSound(refs);
  // A level driven at dusk is lit as the free map is at night.
  if (data.evening) freemode::ApplyEnvironment(freemode::Environment::Night, data, root);
  return root;
}

}  // namespace world_build
