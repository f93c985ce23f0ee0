/*
 * Registers the "TestTrack" scene and builds it in code when it is loaded: light, flat ground, a
 * straight and a ring of road, AI cars on the ring and a drivable bus at the start of the
 * straight. The ring's road pieces and the traffic route come from the same centre and radius, so
 * the cars stay on the road if either changes. Bus and cars are set up alike: chassis, then the
 * vehicle component with the same tuning, then visible wheels tied to the simulated ones.
 */
#include "content/scenes/TestTrackScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/hud/DrivingHudSchool.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneManager.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/BusVehicle.h"

namespace scenes {

namespace {

using bl::GameObject;
using bl::gfx::BuiltinMesh;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStraightLength = 1000.0f;
constexpr glm::vec3 kCircleCentre{120.0f, 0.0f, 0.0f};
constexpr float kCircleRadius = 60.0f;
constexpr int kTrafficCars = 4;

using world_build::Shape;

void AddGround() {
  GameObject* ground = GameObject::Create("Ground");
  ground->setTag("ground");
  // Half the side of the ground in metres. The straight reaches 500 m from the origin and the ring
  // at most 180 m along x, so both keep a wide margin inside 700.
  const float h = 700.0f;
  // Two triangles make the square. Their corners are ordered so that both normals point up;
  // swapping two indices would turn a triangle's face to the ground.
  ground->AddComponent<bl::MeshCollider>().SetMesh({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
                                                   {0, 1, 2, 0, 2, 3});
  // The grass is drawn 1 cm below the collision surface and the roads 1 cm above it, which keeps
  // the flat surfaces from flickering through each other.
  world_build::Shape("Grass", ground, BuiltinMesh::Plane, {0, -0.01f, 0}, {2 * h, 1, 2 * h},
                     {0.36f, 0.55f, 0.3f, 1});

  // The straight: 1 km north along x = 0, in 10 m road pieces.
  GameObject* straight = GameObject::Create("Straight");
  for (int i = 0; i < static_cast<int>(kStraightLength / 10.0f); ++i) {
    GameObject* piece = GameObject::Create("Road:" + std::to_string(i), straight);
    // Positions are piece centres, hence the extra 5 m: the first lies at z = -495 and the last (i
    // = 99) at 495, so the road covers -500 to 500.
    piece->transform().setLocalPosition({0, 0.01f, -kStraightLength * 0.5f + 5.0f + 10.0f * i});
    piece->AddComponent<bl::MeshRenderer>(BuiltinMesh::RoadStrip);
  }

  // The circle, in pieces just long enough to close up.
  GameObject* circle = GameObject::Create("Circle");
  circle->transform().setPosition(kCircleCentre);
  const int pieces = 48;
  bl::gfx::RoadStripOptions road;
  // The side of a 48-sided polygon drawn around the circle is 2 * 60 * tan(3.75 degrees), about
  // 7.87 m. The added 0.2 m makes neighbours overlap on the centre line instead of leaving a seam.
  road.length = 2.0f * kCircleRadius * std::tan(kPi / pieces) + 0.2f;
  // One dash and one gap fill exactly one piece, so the line pattern carries on evenly from piece
  // to piece.
  road.dashLength = road.length * 0.5f;
  road.gapLength = road.length * 0.5f;
  auto mesh = bl::gfx::Primitives::Shared(bl::gfx::Primitives::RoadStrip(road));
  for (int i = 0; i < pieces; ++i) {
    // The half step puts each piece in the middle of its share of the ring: with 7.5 degrees per
    // piece, the first sits at 3.75. Angles run from +Z towards +X.
    const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / pieces;
    GameObject* piece = GameObject::Create("Ring:" + std::to_string(i), circle);
    piece->transform().setLocalPosition(
        {kCircleRadius * std::sin(a), 0.01f, kCircleRadius * std::cos(a)});
    // At angle a the radius points along yaw a, so a quarter turn more lays the piece along the
    // tangent.
    piece->transform().setLocalEulerAngles({0, glm::degrees(a) + 90.0f, 0});
    piece->AddComponent<bl::MeshRenderer>(mesh);
  }
}

// Four wheels (or six) that show the simulated ones.
void AddWheels(GameObject& vehicle, bl::WheeledVehicle& physics, const bl::VehicleTuning& t) {
  const float d = 2.0f * t.wheelRadius;
  for (int w = 0; w < physics.wheelCount(); ++w) {
    // The wheel is an empty parent that the vehicle moves, while tyre and hub hang below it with
    // their own scale and tilt. That way the simulated pose never has to account for how the
    // shapes are stretched.
    GameObject* wheel = GameObject::Create("Wheel:" + std::to_string(w), &vehicle);
    world_build::Shape("Tyre", wheel, BuiltinMesh::Cylinder, {0, 0, 0}, {d, 0.3f, d},
                       {0.08f, 0.08f, 0.09f, 1}, {0, 0, 90});
    // A slim bar rather than a disc, since a plain round tyre would not show that it is turning.
    world_build::Shape("Hub", wheel, BuiltinMesh::Box, {0, 0, 0}, {0.32f, d * 0.45f, d * 0.15f},
                       {0.7f, 0.7f, 0.72f, 1});
    physics.SetWheelVisual(w, &wheel->transform());
  }
}

GameObject* AddBus() {
  const bl::VehicleTuning t = bl::VehicleTuning::Bus();
  GameObject* bus = GameObject::Create("Bus");
  bus->setTag("Player");
  // At its resting height, so it does not drop onto its springs.
  bus->transform().setPosition({0, 1.15f, -kStraightLength * 0.5f + 10.0f});
  bl::WheeledVehicle::AddChassis(*bus, t);
  auto& physics = bus->AddComponent<bl::BusVehicle>(t);
  const glm::vec3 body = t.chassisHalfExtents * 2.0f;
  world_build::Shape("Body", bus, BuiltinMesh::Box, t.chassisCenter, body,
                     {0.95f, 0.74f, 0.15f, 1});
  // The window box is 4 cm wider than the body, so it stands out 2 cm on each side and its faces
  // do not coincide with the body's. The stripe below uses the same trick with 3 cm.
  world_build::Shape("Windows", bus, BuiltinMesh::Box, t.chassisCenter + glm::vec3(0, 0.6f, 0.2f),
                     {body.x + 0.04f, 0.9f, body.z - 1.4f}, {0.2f, 0.28f, 0.35f, 1});
  world_build::Shape("Windscreen", bus, BuiltinMesh::Box,
                     t.chassisCenter + glm::vec3(0, 0.4f, body.z * 0.5f),
                     {body.x - 0.3f, 1.6f, 0.06f}, {0.2f, 0.28f, 0.35f, 1});
  world_build::Shape("RearWindow", bus, BuiltinMesh::Box,
                     t.chassisCenter + glm::vec3(0, 0.7f, -body.z * 0.5f),
                     {body.x - 0.5f, 1.0f, 0.06f}, {0.2f, 0.28f, 0.35f, 1});
  world_build::Shape("Stripe", bus, BuiltinMesh::Box, t.chassisCenter + glm::vec3(0, -0.55f, 0),
                     {body.x + 0.03f, 0.25f, body.z + 0.03f}, {0.1f, 0.35f, 0.7f, 1});
  AddWheels(*bus, physics, t);

  // As a child of the bus the camera follows it without any code of its own, 20 m behind and 6.5 m
  // up, tilted 14 degrees down.
  GameObject* camera = GameObject::Create("Main Camera", bus);
  camera->setTag("MainCamera");
  camera->transform().setLocalPosition({0, 6.5f, -20.0f});
  camera->transform().setLocalEulerAngles({14, 0, 0});
  // Far enough to see the end of the 1 km straight from its start.
  camera->AddComponent<bl::Camera>().farClipPlane = 1500.0f;
  // The input bridge drives the bus: the axes as on any desktop run, and the on-screen HUD.
  hud::AddDrivingSchoolControls(*bus, t, *camera);
  return bus;
}

void AddTraffic() {
  const bl::VehicleTuning t = bl::VehicleTuning::Car();
  const glm::vec4 colours[] = {{0.8f, 0.15f, 0.12f, 1},
                               {0.15f, 0.35f, 0.8f, 1},
                               {0.9f, 0.9f, 0.9f, 1},
                               {0.2f, 0.6f, 0.3f, 1}};
  std::vector<glm::vec3> route;
  // The route has a point every 10 degrees, about 10 m apart on the 58.25 m lane radius. The angle
  // grows from +Z to +X, which is clockwise seen from above and so a steady right turn.
  for (int k = 0; k < 36; ++k) {
    const float a = 2.0f * kPi * static_cast<float>(k) / 36.0f;
    // The inner lane: traffic turns right all the way round and keeps to the right.
    const float r = kCircleRadius - 1.75f;
    route.push_back(kCircleCentre + glm::vec3(r * std::sin(a), 0, r * std::cos(a)));
  }
  GameObject* group = GameObject::Create("Traffic");
  for (int i = 0; i < kTrafficCars; ++i) {
    // Spreads the cars evenly over the route. Multiplying before dividing keeps the whole-number
    // result right: with 36 points and 4 cars the starts are 0, 9, 18 and 27.
    const int start = i * static_cast<int>(route.size()) / kTrafficCars;
    const float a = 2.0f * kPi * static_cast<float>(start) / static_cast<float>(route.size());
    GameObject* car = GameObject::Create("TrafficCar:" + std::to_string(i), group);
    car->setTag("Public");
    car->transform().setPosition(route[static_cast<size_t>(start)] + glm::vec3(0, 0.9f, 0));
    // Each car starts facing along the lane, by the same quarter turn as the road pieces. Car 1
    // stands at 90 degrees, the +X side of the ring, and gets yaw 180, so it heads towards -Z.
    car->transform().setEulerAngles({0, glm::degrees(a) + 90.0f, 0});
    bl::WheeledVehicle::AddChassis(*car, t);
    auto& physics = car->AddComponent<bl::WheeledVehicle>(t);
    auto& ai = car->AddComponent<bl::AIDriver>();
    ai.SetRoute(route, true);
    // 40 km/h, converted to about 11.1 m/s.
    ai.targetSpeed = 40.0f / 3.6f;
    // The remainder keeps the colour index inside the table of four if more cars are added.
    world_build::Shape("Body", car, BuiltinMesh::Box, t.chassisCenter, t.chassisHalfExtents * 2.0f,
                       colours[i % 4]);
    world_build::Shape("Cabin", car, BuiltinMesh::Box, t.chassisCenter + glm::vec3(0, 0.75f, -0.2f),
                       {1.5f, 0.55f, 2.2f}, {0.2f, 0.28f, 0.35f, 1});
    AddWheels(*car, physics, t);
  }
}

}  // namespace

void RegisterTestTrackScene() {
  bl::SceneManager::Register("TestTrack", [](bl::Scene&) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    sun->AddComponent<bl::Light>();
    AddGround();
    AddTraffic();
    AddBus();
    return true;
  });
}

}  // namespace scenes
