/*
 * Builds one roadblock car, ready to drive but switched off. The root carries the rigid body, the
 * vehicle physics and the AI driver, while the collider, the visible boxes and the wheels hang
 * under the shell. Car size, mass and wheel layout come from the common car tuning; the kind
 * decides the tag, the colours, the extra markings and whether OffTheRoad is added.
 */
#include "content/destruction/DestructionCars.h"

#include <array>

#include "content/destruction/RoadLayout.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WheeledVehicle.h"
#include "world/LaunchAtSpeed.h"
#include "world/OffTheRoad.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;

namespace destruction {

namespace {

// A car's origin stands this high on its springs.
constexpr float kRideHeight = 0.7f;
constexpr std::array<glm::vec4, 5> kPaints = {
    glm::vec4{0.15f, 0.40f, 0.85f, 1}, glm::vec4{0.93f, 0.93f, 0.90f, 1},
    glm::vec4{0.25f, 0.65f, 0.30f, 1}, glm::vec4{0.95f, 0.75f, 0.15f, 1},
    glm::vec4{0.55f, 0.75f, 0.90f, 1}};
const glm::vec4 kGetaway{0.07f, 0.07f, 0.08f, 1.0f};
const glm::vec4 kStripe{0.95f, 0.80f, 0.10f, 1.0f};
const glm::vec4 kBeacon{1.0f, 0.12f, 0.08f, 1.0f};
const glm::vec4 kGlass{0.20f, 0.28f, 0.35f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};

}  // namespace

GameObject* BuildCar(CarKind kind, const std::string& name, GameObject* parent, glm::vec3 start,
                     float endX, float speed, int paint) {
  const bl::VehicleTuning t = bl::VehicleTuning::Car();
  const bool target = kind == CarKind::Target;
  GameObject* car = GameObject::Create(name, parent);
  car->setTag(target ? "Player" : "Public");
  // The start is a point on the road, so the ride height is added only here; the route below keeps
  // the road's own y.
  car->transform().setPosition(start + glm::vec3(0.0f, kRideHeight, 0.0f));
  car->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  auto& rb = car->AddComponent<bl::Rigidbody>();
  rb.setMass(t.mass);
  rb.setCenterOfMass(t.centerOfMass);
  rb.setInterpolate(true);
  auto& physics = car->AddComponent<bl::WheeledVehicle>(t);

  GameObject* chassis = GameObject::Create("Chassis", car);
  GameObject* shell = GameObject::Create("shell", chassis);
  auto& box = shell->AddComponent<bl::BoxCollider>();
  box.setSize(t.chassisHalfExtents * 2.0f);
  box.setCenter(t.chassisCenter);
  // Paint wraps round the five colours, so 7 gives the third, green. A negative number becomes a
  // large unsigned one and still lands in range. Targets ignore it.
  const glm::vec4 body = target ? kGetaway : kPaints[static_cast<size_t>(paint) % kPaints.size()];
  Shape("Body", shell, BuiltinMesh::Box, t.chassisCenter, t.chassisHalfExtents * 2.0f, body);
  Shape("Cabin", shell, BuiltinMesh::Box, t.chassisCenter + glm::vec3(0, 0.75f, -0.2f),
        {1.5f, 0.55f, 2.2f}, kGlass);
  if (target) {
    Shape("Stripe", shell, BuiltinMesh::Box, t.chassisCenter + glm::vec3(0, 0.05f, 0),
          {1.74f, 0.18f, 4.24f}, kStripe);
    // Its underside is at 1.01 and the cabin's top at 1.025 above the chassis centre, so the light
    // sinks slightly into the roof with no gap.
    Shape("RoofLight", shell, BuiltinMesh::Box, t.chassisCenter + glm::vec3(0, 1.12f, -0.2f),
          {0.9f, 0.22f, 0.35f}, kBeacon);
  }
  const float d = 2.0f * t.wheelRadius;
  for (int w = 0; w < physics.wheelCount(); ++w) {
    GameObject* wheel = GameObject::Create("Wheel:" + std::to_string(w), shell);
    Shape("Tyre", wheel, BuiltinMesh::Cylinder, {0, 0, 0}, {d, 0.25f, d}, kTyre, {0, 0, 90});
    physics.SetWheelVisual(w, &wheel->transform());
  }

  auto& ai = car->AddComponent<bl::AIDriver>();
  // Both points keep the start's z, so the car holds its lane. The first lies 8 m ahead: from x =
  // -100 it is -92, and endX has to lie beyond that or the route would double back.
  ai.SetRoute({start + glm::vec3(8.0f, 0, 0), glm::vec3(endX, start.y, start.z)}, false);
  ai.targetSpeed = speed;
  // They hold their pace close behind one another, as traffic on a straight road does, so
  // the order and spacing they were released in is what reaches the hurdle.
  ai.brakingDecel = 9.0f;
  ai.obstacleGap = 3.0f;
  // The hurdle is not an obstacle to them: they drive into it.
  ai.obstacleLayers = ~(1 << kHurdleLayer);
  // The same speed the AI aims for; change the two together.
  car->AddComponent<LaunchAtSpeed>().speed = speed;
  if (!target) car->AddComponent<OffTheRoad>().shell = shell;
  // Switched off last, once everything is attached and set; whoever releases the car has to
  // activate it.
  car->SetActive(false);
  return car;
}

}  // namespace destruction
