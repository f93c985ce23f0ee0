/*
 * Builds a bus that can be driven: the shared shell plus physics, wheels, working doors, a shadow
 * and the driving equipment. One VehicleTuning feeds the chassis, vehicle, player's collider and
 * wheels, so they agree on size and wheel order. The doors hang under one Animator whose two
 * states hold a shut and an open place for each leaf. The Animator and the door sound keep plain
 * pointers to objects under the bus, which must live as long as they do.
 */
#include "content/bus/BusModels.h"

#include <cmath>
#include <string>

#include "content/art/ClipNames.h"
#include "content/bus/BusBody.h"
#include "content/bus/BusModelCatalog.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/ShadowPatches.h"
#include "controls/BusModelsDoorSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Animator.h"
#include "platform/vehicle/BusVehicle.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Point;
using world_build::Shape;

namespace bus {

namespace {

const glm::vec4 kDoorGlass{0.30f, 0.40f, 0.48f, 1.0f};
const glm::vec4 kDark{0.10f, 0.10f, 0.11f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
const glm::vec4 kHub{0.72f, 0.72f, 0.74f, 1.0f};

// Heights in the bus's frame: the body's underside, the window band.
constexpr float kBottom = -BusModelData::kFloorDrop;
constexpr float kEaves = 2.05f;
constexpr float kOpenTime = 0.6f;  // seconds the doors take

void AddWheels(GameObject* bus, bl::WheeledVehicle& physics, const bl::VehicleTuning& t) {
  const float d = 2.0f * t.wheelRadius;
  for (int i = 0; i < physics.wheelCount(); ++i) {
    GameObject* wheel = GameObject::Create("Wheel:" + std::to_string(i), bus);
    // The quarter turn sits on the tyre, not on the wheel object, whose own rotation is left free
    // for the physics.
    world_build::Shape("Tyre", wheel, BuiltinMesh::Cylinder, {0, 0, 0}, {d, 0.34f, d}, kTyre,
                       {0, 0, 90});
    world_build::Shape("Hub", wheel, BuiltinMesh::Box, {0, 0, 0}, {0.36f, d * 0.45f, d * 0.15f},
                       kHub);
    physics.SetWheelVisual(i, &wheel->transform());
  }
}

// One door of two leaves on the right side; the leaves slide apart when the door opens.
void AddDoor(GameObject* doors, bl::Animator& anim, float z, float width) {
  // From 0.25 above the underside to 0.1 below the eaves: h = 2.05 + 0.8 - 0.35 = 2.5 and y = 0.7,
  // so the door runs from -0.55 to 1.95.
  const float h = kEaves - kBottom - 0.35f;
  const float y = kBottom + 0.25f + h * 0.5f;
  // Hung on the bus, so it needs the full x of 1.25; the leaves sit under an object already at
  // that x and need only 0.03. It stays put as the dark gap when they part.
  world_build::Shape("Opening", doors->parentObject(), BuiltinMesh::Box,
                     {BusModelData::kHalfWidth, y, z}, {0.03f, h, width + 0.1f}, kDark);
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 shut{0.03f, y, z + side * width * 0.25f};
    GameObject* leaf = world_build::Shape("Leaf", doors, BuiltinMesh::Box, shut,
                                          {0.05f, h, width * 0.5f - 0.04f}, kDoorGlass);
    // A 1.2 m door has its leaves at 0.3 either side of z when shut and 0.9 when open, moved 0.1
    // outwards to pass clear of the body side. Each is 0.56 long, so 1.24 m is left free.
    const glm::vec3 open = shut + glm::vec3(0.1f, 0.0f, side * width * 0.5f);
    for (bl::Animator::State& s : anim.states) {
      bl::Animator::Track track;
      track.target = &leaf->transform();
      track.keys = {
          {s.name == "Open" ? open : shut, glm::vec3(0.0f), leaf->transform().localScale()}};
      track.rotation = false;
      track.scale = false;
      s.tracks.push_back(track);
    }
  }
}

GameObject* AddDoors(GameObject* bus, const BusModelData& m) {
  GameObject* doors = world_build::Point("busanim:" + std::to_string(m.number - 1), bus,
                                         {BusModelData::kHalfWidth, 0.0f, 0.0f});
  auto& anim = doors->AddComponent<bl::Animator>();
  for (const char* name : {"Closed", "Open"}) {
    bl::Animator::State s;
    s.name = name;
    s.duration = kOpenTime;
    s.ease = bl::Animator::Ease::Smooth;
    anim.states.push_back(s);
  }
  anim.defaultState = "Closed";
  anim.transitions = {{"open", true, "Open", ""}, {"close", true, "Closed", ""}};
  // Both states must be in the list by now: AddDoor loops over them and would add no tracks to an
  // empty one. Sharing the Animator makes the two doors move together.
  AddDoor(doors, anim, m.boardingDoorZ, m.doorWidth);
  AddDoor(doors, anim, m.secondDoorZ, m.doorWidth);
  GameObject* sound = world_build::Point("hiss", doors, glm::vec3(0.0f));
  auto& hiss = sound->AddComponent<bl::AudioSource>(art::clips::kDoor, false, false);
  auto& player = doors->AddComponent<BusModelsDoorSound>();
  player.doors = &anim;
  player.hiss = &hiss;
  return doors;
}

}  // namespace

BusModelObjects BuildBusModel(int number, GameObject* vehicles) {
  const BusModelData& m = BusModel(number);
  const bl::VehicleTuning t = m.Tuning();
  GameObject* bus = GameObject::Create("Truck" + std::to_string(m.number), vehicles);
  // The checkpoints and finishes count the bus by its body's tag.
  bus->setTag("Bus 1");
  bus->transform().setLocalPosition({0.0f, BusModelData::kRestHeight, 0.0f});
  bl::WheeledVehicle::AddChassis(*bus, t);
  auto& physics = bus->AddComponent<bl::BusVehicle>(t);
  // The stops and the crash and fail volumes look for the player's own collider.
  GameObject* player = world_build::Point("PlayerCollider", bus, t.chassisCenter);
  player->setTag("Player");
  // Taking 0.1 off the full size leaves the box 5 cm inside the chassis extents on every side: 2.4
  // m wide for a 2.5 m bus.
  player->AddComponent<bl::BoxCollider>().setSize(t.chassisHalfExtents * 2.0f - glm::vec3(0.1f));

  AddBusBody(bus, m);
  AddWheels(bus, physics, t);
  world_build::AddVehicleShadow(*bus, t);
  BusModelObjects out;
  out.number = m.number;
  out.doors = AddDoors(bus, m);
  out.equipped = hud::EquipBus(*bus, vehicles, t);
  // Looked up after EquipBus, so that anything it adds is found as well. Without such an object,
  // engine stays null.
  if (bl::Transform* engine = bus->transform().Find("StartEngineSound"))
    out.engine = &engine->gameObject();
  return out;
}

}  // namespace bus
