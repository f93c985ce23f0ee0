/*
 * Puts together the look of a showroom bus from plain boxes and cylinders, sized from its catalog
 * entry. AddBusBody lays out the shell with shared heights and width, while its placing along z
 * follows the model's length. BuildShowroomBus raises that shell to rest height and adds still
 * wheels from the model's tuning. Overlapping panels differ in size by a centimetre or so, which
 * keeps their faces from sharing a plane and flickering.
 */
#include "content/bus/BusBody.h"

#include <string>

#include "content/bus/BusModelCatalog.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/core/GameObject.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;

namespace bus {

namespace {

const glm::vec4 kGlass{0.16f, 0.23f, 0.31f, 1.0f};
const glm::vec4 kDark{0.10f, 0.10f, 0.11f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
const glm::vec4 kHub{0.72f, 0.72f, 0.74f, 1.0f};
const glm::vec4 kHeadLamp{1.0f, 0.98f, 0.85f, 1.0f};
const glm::vec4 kTailLamp{0.85f, 0.08f, 0.06f, 1.0f};
const glm::vec4 kSign{1.0f, 0.62f, 0.08f, 1.0f};

// Heights in the bus's frame: the body's underside, the window band, the roof.
constexpr float kBottom = -BusModelData::kFloorDrop;
// With kBottom these stack without gaps: body from -0.8 to 0.95, windows to 2.05, roof to 2.4.
// BusModels.cpp has its own kEaves for the doors, so the two must agree.
constexpr float kWaist = 0.95f;
constexpr float kEaves = 2.05f;
constexpr float kTop = kBottom + BusModelData::kHeight;

}  // namespace

void AddBusBody(GameObject* bus, const BusModelData& m) {
  const float w = 2.0f * BusModelData::kHalfWidth, l = m.length, half = l * 0.5f;
  world_build::Shape("Body", bus, BuiltinMesh::Box, {0, (kBottom + kWaist) * 0.5f, 0},
                     {w, kWaist - kBottom, l}, m.body);
  world_build::Shape("Windows", bus, BuiltinMesh::Box, {0, (kWaist + kEaves) * 0.5f, -0.2f},
                     {w + 0.02f, kEaves - kWaist, l - 1.2f}, kGlass);
  world_build::Shape("Roof", bus, BuiltinMesh::Box, {0, (kEaves + kTop) * 0.5f, 0},
                     {w, kTop - kEaves, l}, m.roof);
  // Scaling the roof colour by 0.85 scales its alpha too, so 0.15 is added back: 1.0 * 0.85 + 0.15
  // = 1.0.
  world_build::Shape("Cooler", bus, BuiltinMesh::Box, {0, kTop + 0.15f, -half * 0.3f},
                     {1.6f, 0.3f, 2.4f}, m.roof * 0.85f + glm::vec4(0, 0, 0, 0.15f));
  world_build::Shape("Stripe", bus, BuiltinMesh::Box, {0, 0.55f, 0}, {w + 0.03f, 0.26f, l + 0.02f},
                     m.stripe);
  // Pillars between the side windows.
  const int pillars = static_cast<int>(l / 1.8f);
  // The count is of gaps, so the loop makes one pillar more: 12 m gives 6 gaps and 7 pillars, 1.7
  // m apart from z -5.1 to 5.1. A length under 1.8 would make the divisor zero.
  for (int i = 0; i <= pillars; ++i) {
    const float z = -half + 0.9f + (l - 1.8f) * static_cast<float>(i) / pillars;
    world_build::Shape("Pillar", bus, BuiltinMesh::Box, {0, (kWaist + kEaves) * 0.5f, z},
                       {w + 0.04f, kEaves - kWaist, 0.12f}, m.body);
  }
  // Starts at 0.25, below the stripe's lower edge at 0.42, with its face 2 cm ahead of the
  // stripe's, so it covers the stripe across the front.
  world_build::Shape("Windscreen", bus, BuiltinMesh::Box,
                     {0, (0.25f + kEaves) * 0.5f, half + 0.01f}, {w - 0.25f, kEaves - 0.25f, 0.04f},
                     kGlass);
  world_build::Shape("RearWindow", bus, BuiltinMesh::Box,
                     {0, (kWaist + 0.2f + kEaves) * 0.5f, -half - 0.01f},
                     {w - 0.5f, kEaves - kWaist - 0.2f, 0.04f}, kGlass);
  world_build::Shape("Destination", bus, BuiltinMesh::Box, {0, kEaves + 0.17f, half + 0.03f},
                     {1.7f, 0.24f, 0.03f}, kSign);
  for (float z : {half + 0.06f, -half - 0.06f})
    world_build::Shape("Bumper", bus, BuiltinMesh::Box, {0, kBottom + 0.2f, z},
                       {w + 0.04f, 0.4f, 0.14f}, kDark);
  for (float x : {-0.85f, 0.85f}) {
    world_build::Shape("HeadLamp", bus, BuiltinMesh::Box, {x, kBottom + 0.6f, half + 0.03f},
                       {0.42f, 0.22f, 0.04f}, kHeadLamp);
    world_build::Shape("TailLamp", bus, BuiltinMesh::Box, {x * 1.1f, kBottom + 0.7f, -half - 0.03f},
                       {0.22f, 0.5f, 0.04f}, kTailLamp);
  }
}

GameObject* BuildShowroomBus(int number, GameObject* parent) {
  const BusModelData& m = BusModel(number);
  const bl::VehicleTuning t = m.Tuning();
  GameObject* bus = world_build::Point("Bus" + std::to_string(m.number), parent,
                                       {0.0f, BusModelData::kRestHeight, 0.0f});
  AddBusBody(bus, m);
  const float d = 2.0f * t.wheelRadius;
  // The connection's y is passed over, as no springs carry this bus: with the origin 1.15 up,
  // wheelRadius - 1.15 puts each axle one radius above the ground and the tyre just touches it.
  for (size_t i = 0; i < t.wheels.size(); ++i) {
    const glm::vec3 c = t.wheels[i].connection;
    GameObject* wheel = world_build::Point("Wheel:" + std::to_string(i), bus,
                                           {c.x, t.wheelRadius - BusModelData::kRestHeight, c.z});
    world_build::Shape("Tyre", wheel, BuiltinMesh::Cylinder, {0, 0, 0}, {d, 0.34f, d}, kTyre,
                       {0, 0, 90});
    world_build::Shape("Hub", wheel, BuiltinMesh::Box, {0, 0, 0}, {0.36f, d * 0.45f, d * 0.15f},
                       kHub);
  }
  return bus;
}

}  // namespace bus
