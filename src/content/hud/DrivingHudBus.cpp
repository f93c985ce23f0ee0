#include "content/hud/DrivingHudBus.h"

#include <string>

#include "content/art/ClipNames.h"
#include "content/world/LevelBuilderShapes.h"
#include "controls/BusSpeedStore.h"
#include "controls/LeftIndicator.h"
#include "controls/RsetScript.h"
#include "controls/VehicleStandardInput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/BusVehicle.h"
#include "platform/vehicle/VehicleTuning.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;

namespace hud {

namespace {

// The chassis rests this far above the ground on its springs.
constexpr float kRideHeight = 1.15f;
// The fixed camera's eye above the bus's origin: level with the windscreen's upper part.
constexpr float kDriverEyeHeight = 1.7f;

const glm::vec4 kPaint{0.96f, 0.73f, 0.12f, 1.0f};
const glm::vec4 kStripe{0.12f, 0.24f, 0.55f, 1.0f};
const glm::vec4 kGlass{0.18f, 0.26f, 0.34f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
const glm::vec4 kHub{0.72f, 0.72f, 0.74f, 1.0f};
const glm::vec4 kBeam{1.0f, 0.97f, 0.75f, 0.35f};
const glm::vec4 kLamp{1.0f, 0.98f, 0.85f, 1.0f};

using world_build::Point;
using world_build::Shape;

void AddBody(GameObject* bus, const bl::VehicleTuning& t) {
  const glm::vec3 c = t.chassisCenter;
  const glm::vec3 body = t.chassisHalfExtents * 2.0f;
  world_build::Shape("Body", bus, BuiltinMesh::Box, c, body, kPaint);
  world_build::Shape("Stripe", bus, BuiltinMesh::Box, c + glm::vec3(0, -0.55f, 0),
                     {body.x + 0.03f, 0.22f, body.z + 0.03f}, kStripe);
  world_build::Shape("Windows", bus, BuiltinMesh::Box, c + glm::vec3(0, 0.6f, -0.3f),
                     {body.x + 0.04f, 0.9f, body.z - 2.0f}, kGlass);
  world_build::Shape("Windscreen", bus, BuiltinMesh::Box, c + glm::vec3(0, 0.35f, body.z * 0.5f),
                     {body.x - 0.3f, 1.7f, 0.06f}, kGlass);
  world_build::Shape("Door", bus, BuiltinMesh::Box,
                     c + glm::vec3(body.x * 0.5f, -0.05f, body.z * 0.5f - 1.3f),
                     {0.05f, 2.3f, 1.1f}, kGlass);
  for (float x : {-0.85f, 0.85f})
    world_build::Shape(x < 0 ? "FrontLampL" : "FrontLampR", bus, BuiltinMesh::Box,
                       c + glm::vec3(x, -0.9f, body.z * 0.5f + 0.02f), {0.4f, 0.22f, 0.05f}, kLamp);
}

void AddWheels(GameObject* bus, bl::WheeledVehicle& physics, const bl::VehicleTuning& t) {
  const float d = 2.0f * t.wheelRadius;
  for (int w = 0; w < physics.wheelCount(); ++w) {
    GameObject* wheel = GameObject::Create("Wheel:" + std::to_string(w), bus);
    world_build::Shape("Tyre", wheel, BuiltinMesh::Cylinder, {0, 0, 0}, {d, 0.32f, d}, kTyre,
                       {0, 0, 90});
    world_build::Shape("Hub", wheel, BuiltinMesh::Box, {0, 0, 0}, {0.34f, d * 0.45f, d * 0.15f},
                       kHub);
    physics.SetWheelVisual(w, &wheel->transform());
  }
}

// Two pale beams ahead of the front lamps, switched by the headlight button.
GameObject* AddHeadlight(GameObject* bus, const bl::VehicleTuning& t) {
  GameObject* beams = world_build::Point("Headlight", bus, {0.0f, t.chassisCenter.y - 0.9f, 0.0f});
  const float front = t.chassisHalfExtents.z;
  for (float x : {-0.85f, 0.85f})
    world_build::Shape(x < 0 ? "BeamL" : "BeamR", beams, BuiltinMesh::Box,
                       {x, -0.15f, front + 6.0f}, {1.6f, 0.4f, 12.0f}, kBeam, {2.0f, 0.0f, 0.0f});
  beams->SetActive(false);
  return beams;
}

// A light bar on the roof that flashes while the siren wails.
GameObject* AddSiren(GameObject* bus, const bl::VehicleTuning& t) {
  const float roof = t.chassisCenter.y + t.chassisHalfExtents.y;
  GameObject* siren =
      world_build::Point("siren", bus, {0.0f, roof + 0.12f, t.chassisHalfExtents.z - 1.2f});
  world_build::Shape("Bar", siren, BuiltinMesh::Box, {0, 0, 0}, {1.6f, 0.2f, 0.35f},
                     {0.2f, 0.2f, 0.22f, 1});
  const struct {
    const char* name;
    float x;
    glm::vec4 colour;
  } lamps[] = {{"Red", -0.45f, {0.95f, 0.12f, 0.1f, 1}}, {"Blue", 0.45f, {0.15f, 0.35f, 1.0f, 1}}};
  for (const auto& l : lamps) {
    GameObject* holder = world_build::Point(l.name, siren, {l.x, 0.14f, 0.0f});
    GameObject* lamp = world_build::Shape("leftIndicator", holder, BuiltinMesh::Box, {0, 0, 0},
                                          {0.6f, 0.18f, 0.3f}, l.colour);
    holder->AddComponent<LeftIndicator>().leftIndicator = lamp;
  }
  siren->AddComponent<bl::AudioSource>(art::clips::kSiren, true);
  siren->SetActive(false);
  return siren;
}

}  // namespace

PlayerBus EquipBus(GameObject& bus, GameObject* vehicles, const bl::VehicleTuning& t) {
  PlayerBus out;
  out.vehicles = vehicles;
  out.bus = &bus;
  out.input = &bus.AddComponent<VehicleStandardInput>();
  bus.AddComponent<BusSpeedStore>();
  GameObject* engine = world_build::Point("StartEngineSound", &bus, glm::vec3(0.0f));
  auto& sound = engine->AddComponent<bl::AudioSource>(art::clips::kEngine, true);
  sound.setEnabled(false);
  out.input->StartEngineSound = &sound;
  bus.AddComponent<RsetScript>().Busses = vehicles;

  out.headlight = AddHeadlight(&bus, t);
  out.siren = AddSiren(&bus, t);
  // Near the rear, so that the chase camera sits well behind the bus and sees the road ahead.
  out.com = &world_build::Point("com", &bus, {0.0f, 1.2f, -3.0f})->transform();
  // The driver's view: just ahead of the windscreen (the glass is drawn solid) at eye height,
  // under the destination sign, so nothing of the bus stands between it and the road.
  out.fix =
      &world_build::Point("FIX", &bus, {-0.6f, kDriverEyeHeight, t.chassisHalfExtents.z + 0.15f})
           ->transform();
  // High above and a little behind, looking down at the bus.
  out.top =
      &world_build::Point("Top", &bus, {0.0f, 26.0f, -10.0f}, {65.0f, 0.0f, 0.0f})->transform();
  return out;
}

PlayerBus BuildPlayerBus(glm::vec3 position, float yaw) {
  const bl::VehicleTuning t = bl::VehicleTuning::Bus();
  GameObject* vehicles = GameObject::Create("Vehicles");
  GameObject* bus = GameObject::Create("Truck1", vehicles);
  bus->setTag("Bus 1");
  bus->transform().setPosition(position + glm::vec3(0.0f, kRideHeight, 0.0f));
  bus->transform().setEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
  bl::WheeledVehicle::AddChassis(*bus, t);
  auto& physics = bus->AddComponent<bl::BusVehicle>(t);

  // The crash and fail volumes look for the player's own collider.
  GameObject* player = world_build::Point("PlayerCollider", bus, t.chassisCenter);
  player->setTag("Player");
  player->AddComponent<bl::BoxCollider>().setSize(t.chassisHalfExtents * 2.0f -
                                                  glm::vec3(0.1f, 0.1f, 0.1f));
  AddBody(bus, t);
  AddWheels(bus, physics, t);
  return EquipBus(*bus, vehicles, t);
}

}  // namespace hud
