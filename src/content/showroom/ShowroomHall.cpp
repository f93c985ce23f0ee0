/*
 * Builds the showroom as plain shapes: one long room, four bays in a row along x with a turntable,
 * a bus and rollers under its wheels, then the light and the camera. Bays, lamps, posters and
 * camera mounts all take their x from the same spacing, so they move together when it changes. The
 * pointers a caller needs to drive the scene are collected in the returned Hall, with bus n and
 * its mount at index n - 1.
 */
#include "content/showroom/ShowroomHall.h"

#include <string>

#include "camera/BusRotation.h"
#include "content/bus/BusBody.h"
#include "content/bus/BusModelCatalog.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Point;
using world_build::Shape;

namespace showroom {

namespace {

constexpr float kBaySpacing = 24.0f;  // metres between the turntables' centres
constexpr float kStandYaw = 35.0f;    // the buses show their front and door side
// The camera's place relative to a turntable's centre, and where it looks.
const glm::vec3 kMountOffset{5.5f, 3.4f, 16.0f};
const glm::vec3 kLookOffset{0.0f, 1.6f, 0.0f};

const glm::vec4 kFloor{0.30f, 0.32f, 0.36f, 1.0f};
const glm::vec4 kWall{0.78f, 0.80f, 0.84f, 1.0f};
const glm::vec4 kTrim{0.12f, 0.14f, 0.20f, 1.0f};
const glm::vec4 kTable{0.62f, 0.64f, 0.70f, 1.0f};
const glm::vec4 kTableRim{1.0f, 0.73f, 0.10f, 1.0f};
const glm::vec4 kRoller{0.45f, 0.46f, 0.50f, 1.0f};
const glm::vec4 kLamp{1.0f, 0.97f, 0.88f, 1.0f};

void AddRoom(GameObject* hall) {
  // The bays stand at x = 0, 24, 48 and 72, so the middle is 36. The room is 126 m wide and spans
  // -27 to 99, which also takes in the spare mount left of the first bay.
  const float width = kBaySpacing * 4.0f + 30.0f, centreX = kBaySpacing * 1.5f;
  Shape("Floor", hall, BuiltinMesh::Box, {centreX, -0.05f, 4.0f}, {width, 0.1f, 60.0f}, kFloor);
  Shape("BackWall", hall, BuiltinMesh::Box, {centreX, 7.0f, -13.0f}, {width, 14.0f, 0.4f}, kWall);
  Shape("Skirting", hall, BuiltinMesh::Box, {centreX, 0.4f, -12.7f}, {width, 0.8f, 0.2f}, kTrim);
  Shape("FrontWall", hall, BuiltinMesh::Box, {centreX, 7.0f, 34.0f}, {width, 14.0f, 0.4f}, kWall);
  for (float x : {-width * 0.5f + centreX, width * 0.5f + centreX})
    Shape("SideWall", hall, BuiltinMesh::Box, {x, 7.0f, 4.0f}, {0.4f, 14.0f, 60.0f}, kWall);
  Shape("Ceiling", hall, BuiltinMesh::Box, {centreX, 14.0f, 4.0f}, {width, 0.2f, 60.0f}, kTrim);
  // A band of ceiling lamps over each turntable, and posters on the back wall between them.
  for (int i = 0; i < 4; ++i) {
    const float x = kBaySpacing * static_cast<float>(i);
    for (float dz : {-5.0f, 0.0f, 5.0f})
      Shape("CeilingLamp", hall, BuiltinMesh::Box, {x, 13.85f, dz}, {10.0f, 0.1f, 1.0f}, kLamp);
    // Posters hang half a spacing to the right of each bay, at x = 12, 36, 60 and 84, just clear
    // of the wall's face at z = -12.8. Bus models count from 1, hence i + 1.
    Shape("Poster", hall, BuiltinMesh::Box, {x + kBaySpacing * 0.5f, 6.0f, -12.75f},
          {7.0f, 4.0f, 0.05f}, bus::BusModel(i + 1).body);
  }
}

// A turntable with bus n on it, its wheels turning on rollers.
GameObject* AddBay(GameObject* hall, int n) {
  const float x = kBaySpacing * static_cast<float>(n - 1);
  GameObject* bay = Point("Bay" + std::to_string(n), hall, {x, 0.0f, 0.0f});
  Shape("Turntable", bay, BuiltinMesh::Cylinder, {0, 0.0f, 0}, {19.0f, 0.3f, 19.0f}, kTable);
  Shape("TurntableRim", bay, BuiltinMesh::Cylinder, {0, -0.02f, 0}, {19.6f, 0.3f, 19.6f},
        kTableRim);
  // The stand carries the height and the turn, so the bus and its rollers can be placed in the
  // stand's own straight axes and still line up.
  GameObject* stand = Point("Stand", bay, {0.0f, 0.15f, 0.0f}, {0.0f, kStandYaw, 0.0f});
  GameObject* bus = bus::BuildShowroomBus(n, stand);
  const bus::BusModelData& m = bus::BusModel(n);
  const bl::VehicleTuning t = m.Tuning();
  for (size_t i = 0; i < t.wheels.size(); ++i) {
    // The lookup goes by name and its result is used at once, so the bus must have a "Wheel:0",
    // "Wheel:1" and so on for each wheel in its tuning. Renaming them in the bus builder means
    // changing them here too.
    GameObject* wheel = &bus->transform().Find("Wheel:" + std::to_string(i))->gameObject();
    wheel->AddComponent<BusRotation>();
    // Two rollers under each wheel, so the wheels turn on something.
    const glm::vec3 w = wheel->transform().localPosition();
    // The wheel's position is relative to the bus but the rollers belong to the stand, so the
    // bus's own height is added. Taking off the radius gives the lowest point of the wheel. Only
    // the height is carried over, so x and z fit as long as the bus sits unturned at the middle of
    // the stand.
    const float y = w.y + bus->transform().localPosition().y - t.wheelRadius;
    for (float dz : {-0.35f, 0.35f})
      Shape("Roller", stand, BuiltinMesh::Cylinder, {w.x, y, w.z + dz}, {0.22f, 0.5f, 0.22f},
            kRoller, {0, 0, 90});
  }
  return bus;
}

}  // namespace

Hall BuildHall() {
  bl::RenderSettings::ambientLight = {0.60f, 0.61f, 0.64f};
  bl::RenderSettings::fog.enabled = false;
  bl::RenderSettings::shadowDistance = 60.0f;
  Hall out;
  GameObject* hall = GameObject::Create("Showroom");
  AddRoom(hall);
  for (int n = 1; n <= 4; ++n) {
    out.buses[static_cast<size_t>(n - 1)] = AddBay(hall, n);
    const glm::vec3 centre{kBaySpacing * static_cast<float>(n - 1), 0.0f, 0.0f};
    // Every mount is its bay's centre plus the same offset: the first lies at x = 5.5, the second
    // at 29.5.
    out.mounts[static_cast<size_t>(n - 1)] =
        &Point("cmra" + std::to_string(n), hall, centre + kMountOffset)->transform();
  }
  // One spacing to the left of the first bay, at x = -24 + 5.5 = -18.5, still inside the side wall
  // at -27.
  out.spare =
      &Point("cmra5", hall, glm::vec3(-kBaySpacing, 0.0f, 0.0f) + kMountOffset)->transform();

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().setRotation(bl::EulerToQuat({55.0f, 200.0f, 0.0f}));
  auto& light = sun->AddComponent<bl::Light>();
  light.intensity = 0.85f;
  light.shadowStrength = 0.45f;

  out.camera = GameObject::Create("cmra");
  out.camera->setTag("MainCamera");
  // Needs the loop above to have filled the mounts.
  out.camera->transform().setPosition(out.mounts[0]->position());
  // Every mount stands the same way from its bus, so one heading serves them all.
  out.camera->transform().setRotation(bl::LookRotation(kLookOffset - kMountOffset));
  auto& cam = out.camera->AddComponent<bl::Camera>();
  cam.fieldOfView = 50.0f;
  // More than the longest line through the 126 by 60 m room, so no wall is cut off.
  cam.farClipPlane = 250.0f;
  cam.skyTop = {0.20f, 0.22f, 0.27f};
  cam.skyHorizon = {0.45f, 0.47f, 0.52f};
  return out;
}

}  // namespace showroom
