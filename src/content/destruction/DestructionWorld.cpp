/*
 * Builds one playable destruction level from its plan and, separately, the gantry that the levels
 * share. BuildLevel makes the cars, the scenery, the hurdle, the breakable stacks and the fail
 * volume, all placed from one RoadLayout, then hands pointers to them to the scripts that run the
 * play. The flash made with the hurdle is used by both the hurdle's animation and the catch blast,
 * so the hurdle must be built before the blast is wired.
 */
#include "content/destruction/DestructionWorld.h"

#include <string>

#include "content/art/ClipNames.h"
#include "content/destruction/DestructionCars.h"
#include "content/destruction/DestructionLevels.h"
#include "content/destruction/DestructionScenery.h"
#include "content/destruction/RoadLayout.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "world/CatchBlast.h"
#include "world/ContinueRestore.h"
#include "world/DestroyScript.h"
#include "world/HurdleAnim.h"
#include "world/PublicTraffic.h"
#include "world/kineticScript.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;

namespace destruction {

namespace {

const glm::vec4 kHurdleRed{0.85f, 0.12f, 0.10f, 1};
const glm::vec4 kWhite{0.95f, 0.95f, 0.95f, 1};
const glm::vec4 kSteel{0.45f, 0.46f, 0.50f, 1};
const glm::vec4 kAmber{1.0f, 0.62f, 0.05f, 1};
const glm::vec4 kWood{0.62f, 0.45f, 0.25f, 1};
const glm::vec4 kCrate{0.78f, 0.58f, 0.32f, 1};
const glm::vec4 kBarrel{0.15f, 0.42f, 0.75f, 1};
const glm::vec4 kFlash{1.0f, 0.75f, 0.20f, 0.45f};

// The barrier that rises out of a slot across the whole road.
HurdleAnim* BuildHurdle(const RoadLayout& road, GameObject* parent, GameObject*& flash) {
  GameObject* base = world_build::Point("HurdleBase", parent, road.hurdle());
  // 0.2 longer than the road at each end: 4.0 m for one lane, 7.6 m for two.
  const float w = road.width() + 0.4f;
  GameObject* hurdle = world_build::Point("Hurdle", base, {0, HurdleAnim::kLowered, 0});
  hurdle->layer = kHurdleLayer;
  hurdle->AddComponent<bl::BoxCollider>().setSize({0.6f, 1.0f, w});
  auto& rb = hurdle->AddComponent<bl::Rigidbody>();
  // The animation moves the bar, so the body is kinematic: it can strike cars without being pushed
  // away or falling.
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
  Shape("Bar", hurdle, BuiltinMesh::Box, {0, 0, 0}, {0.6f, 1.0f, w}, kHurdleRed);
  for (float z = -0.5f * w + 0.6f; z < 0.5f * w; z += 1.6f) {
    Shape("Stripe", hurdle, BuiltinMesh::Box, {0, 0.05f, z}, {0.62f, 0.8f, 0.5f}, kWhite);
    Shape("Spike", hurdle, BuiltinMesh::Box, {0, 0.6f, z + 0.8f}, {0.25f, 0.25f, 0.25f}, kSteel,
          {45, 0, 0});
  }
  auto& anim = hurdle->AddComponent<HurdleAnim>();
  // Local heights under a base at y 1.25. Up: 1.25 - 0.8 = 0.45, so the 1 m bar spans -0.05 to
  // 0.95. Down: 1.25 - 1.8 = -0.55, which puts its top at -0.05, under the asphalt. A change to
  // kHurdleBaseY needs both limits changed too.
  anim.limitUp = -0.8f;
  anim.limitDown = -1.8f;

  // The slot it sinks into, and the posts either side of the road.
  Shape("Slot", parent, BuiltinMesh::Box, {RoadLayout::kHurdleX, 0.025f, road.centreZ()},
        {0.8f, 0.01f, w}, {0.05f, 0.05f, 0.05f, 1});

  flash = Shape("Explo", parent, BuiltinMesh::Sphere, {RoadLayout::kHurdleX, 1.0f, road.centreZ()},
                {2.5f, 2.0f, road.width()}, kFlash);
  anim.Explo = flash;
  return &anim;
}

// A stack of crates or barrels strapped on a wooden stand; the catch blast knocks it off and
// it bursts on the ground, as does a target car that hits it.
void BuildBreakable(const std::string& name, GameObject* parent, glm::vec3 at, bool barrels) {
  world_build::SolidBox(name + "Stand", parent, at + glm::vec3(0, 0.45f, 0), {1.3f, 0.9f, 1.3f},
                        kWood);
  GameObject* stack = world_build::Point(name, parent, at + glm::vec3(0, 0.9f, 0));
  // This volume is a trigger and holds nothing up; the parts carry their own colliders for that.
  // Centre 0.6 and size 1.5 make it span -0.15 to 1.35 around the stand's top, beyond the highest
  // part at 1.11.
  auto& volume = stack->AddComponent<bl::BoxCollider>();
  volume.setSize({1.5f, 1.5f, 1.5f});
  volume.setCenter({0, 0.6f, 0});
  volume.setIsTrigger(true);
  stack->AddComponent<bl::Rigidbody>().setMass(12.0f);
  auto& k = stack->AddComponent<kineticScript>();
  k.partMass = 6.0f;
  int i = 0;
  for (int layer = 0; layer < 2; ++layer) {
    for (float x : {-0.28f, 0.28f}) {
      for (float z : {-0.28f, 0.28f}) {
        if (layer == 1 && x > 0.0f && z > 0.0f) continue;  // a gap on top
        // Parts are 0.54 high on a step of 0.56, so neighbours do not start out overlapping. Four
        // below and three above make seven, numbered 0 to 6 in the order they enter childs.
        const glm::vec3 p{x, 0.28f + 0.56f * static_cast<float>(layer), z};
        GameObject* part = barrels ? Shape("Barrel:" + std::to_string(i), stack,
                                           BuiltinMesh::Cylinder, p, {0.5f, 0.54f, 0.5f}, kBarrel)
                                   : Shape("Crate:" + std::to_string(i), stack, BuiltinMesh::Box, p,
                                           {0.54f, 0.54f, 0.54f}, kCrate);
        part->AddComponent<bl::BoxCollider>();
        k.childs.push_back(&part->transform());
        ++i;
      }
    }
  }
  // A thin plate at the seam between the layers, 1.16 wide against 1.10 for the parts, so its rim
  // shows like a strap.
  k.controllert = Shape("controllert", stack, BuiltinMesh::Box, {0, 0.56f, 0},
                        {1.16f, 0.08f, 1.16f}, {0.9f, 0.85f, 0.1f, 1});
}

}  // namespace

GameObject* BuildGantry(GameObject* parent) {
  RoadLayout road;
  // Fixed at two lanes because the same gantry serves levels of either width: over a one-lane road
  // the far post still stands at z 19.1, though the asphalt ends at 14.6.
  road.lanes = 2;
  GameObject* g = GameObject::Create("Gantry", parent);
  for (float z : {RoadLayout::kNearEdge - 0.9f, road.farEdge() + 0.9f})
    Shape("Post", g, BuiltinMesh::Box, {RoadLayout::kHurdleX, 1.9f, z}, {0.5f, 3.8f, 0.5f}, kSteel);
  Shape("Beam", g, BuiltinMesh::Box, {RoadLayout::kHurdleX, 3.95f, road.centreZ()},
        {0.4f, 0.3f, road.width() + 2.3f}, kSteel);
  GameObject* lights =
      world_build::Point("killCollider", g, {RoadLayout::kHurdleX, 3.65f, road.centreZ()});
  // Seven lamps from -3.6 to 3.6; the extra 0.01 keeps the last one if the repeated float steps
  // land slightly above 3.6.
  for (float z = -0.5f * road.width(); z <= 0.5f * road.width() + 0.01f; z += 1.2f)
    Shape("Lamp", lights, BuiltinMesh::Sphere, {0, 0, z}, {0.35f, 0.35f, 0.35f}, kAmber);
  return lights;
}

BuiltLevel BuildLevel(int n, const LevelPlan& plan, GameObject* levels,
                      GameplayScript& controller) {
  BuiltLevel out;
  RoadLayout road;
  road.lanes = plan.lanes;
  out.level = GameObject::Create("DLevel" + std::to_string(n), levels);

  // Made before the other groups so that it is the level's first child, as BuiltLevel promises.
  out.targets = GameObject::Create("TargetCars", out.level);
  for (size_t i = 0; i < plan.targetLanes.size(); ++i) {
    // Lanes must be below plan.lanes, as laneZ does not check: lane 1 on a one-lane road gives z
    // 16.4, past the edge at 14.6.
    const glm::vec3 start{RoadLayout::kStartX, 0.0f, road.laneZ(plan.targetLanes[i])};
    BuildCar(CarKind::Target, "Target:" + std::to_string(i), out.targets, start, RoadLayout::kEndX,
             plan.speed, 0);
  }
  GameObject* publicCars = GameObject::Create("PublicCars", out.level);
  auto& traffic = publicCars->AddComponent<PublicTraffic>();
  traffic.controller = &controller;
  for (size_t j = 0; j < plan.publicCars.size(); ++j) {
    const PublicCar& p = plan.publicCars[j];
    const glm::vec3 start{RoadLayout::kStartX + p.ahead, 0.0f, road.laneZ(p.lane)};
    GameObject* car = BuildCar(CarKind::Public, "Public:" + std::to_string(j), publicCars, start,
                               RoadLayout::kEndX, plan.speed, static_cast<int>(j + n));
    traffic.cars.push_back({car, p.afterTarget, p.delay});
  }

  BuildScenery(plan, road, out.level);
  GameObject* roadblock = GameObject::Create("Roadblock", out.level);
  GameObject* flash = nullptr;
  out.hurdle = BuildHurdle(road, roadblock, flash);
  const float x = RoadLayout::kHurdleX;
  BuildBreakable("Crates", roadblock, {x - 4.0f, 0, road.farEdge() + 2.2f}, false);
  BuildBreakable("Barrels", roadblock, {x + 3.5f, 0, RoadLayout::kNearEdge - 2.0f}, true);
  if (n % 2 == 0)
    BuildBreakable("MoreCrates", roadblock, {x + 4.5f, 0, road.farEdge() + 2.4f}, false);

  // Stands at x 42, before the routes end at 64, so a car meets it while still on its way. It is 1
  // m wider than the road on each side.
  out.failVolume =
      world_build::TriggerBox("failVolume", out.level, {RoadLayout::kFailX, 0.0f, road.centreZ()},
                              {2.0f, 4.0f, road.width() + 2.0f});
  out.failVolume->AddComponent<DestroyScript>();

  auto& blast = out.level->AddComponent<CatchBlast>();
  blast.hurdle = out.hurdle;
  blast.flash = flash;
  blast.bang = &GameObject::Create("bang", roadblock)
                    ->AddComponent<bl::AudioSource>(art::clips::kCrash, false, false);
  auto& restore = out.level->AddComponent<ContinueRestore>();
  restore.controller = &controller;
  restore.failVolume = out.failVolume;
  restore.hurdleX = RoadLayout::kHurdleX;
  // The levels are laid out on the same stretch of road, so each is handed back inactive; several
  // active at once would overlap.
  out.level->SetActive(false);
  return out;
}

}  // namespace destruction
