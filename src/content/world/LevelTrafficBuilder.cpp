/*
 * Turns a level's traffic routes into driven cars and its junctions without lights into give-way
 * points. BuildTraffic gets a route's points from TrafficLane, assembles cars from simple shapes
 * over a vehicle chassis, and gives each an AI driver whose route starts where the car stands.
 * BuildGiveWay works apart from that, reading junction pieces from the streets and merging those
 * that share a centre. Both only read the level data and hang what they make under a group object
 * of their own.
 */
#include "content/world/LevelTrafficBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/levelfile/LevelFile.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelSignalBuilder.h"
#include "content/world/ShadowPatches.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WheeledVehicle.h"
#include "world/JunctionGiveWay.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;

namespace world_build {

namespace {

// Spacing asked of the street when a lane is sampled. A car starts out facing the next sample, so
// a longer step makes its first heading follow a bend less closely.
constexpr float kRouteStep = 4.0f;
// A car's origin stands this high on its springs.
constexpr float kCarHeight = 0.9f;
constexpr std::array<glm::vec4, 6> kPaints = {
    glm::vec4{0.80f, 0.15f, 0.12f, 1}, glm::vec4{0.15f, 0.35f, 0.80f, 1},
    glm::vec4{0.92f, 0.92f, 0.92f, 1}, glm::vec4{0.20f, 0.60f, 0.30f, 1},
    glm::vec4{0.95f, 0.70f, 0.15f, 1}, glm::vec4{0.25f, 0.25f, 0.28f, 1}};
const glm::vec4 kGlass{0.20f, 0.28f, 0.35f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};

// One tuning feeds the chassis, the wheels, the body box and the shadow, so these change together;
// the cabin's size is fixed here and has to be adjusted by hand.
GameObject* Car(const std::string& name, GameObject* parent, glm::vec4 paint) {
  const bl::VehicleTuning t = bl::VehicleTuning::Car();
  GameObject* car = GameObject::Create(name, parent);
  car->setTag("Public");
  bl::WheeledVehicle::AddChassis(*car, t);
  auto& physics = car->AddComponent<bl::WheeledVehicle>(t);
  Shape("Body", car, BuiltinMesh::Box, t.chassisCenter, t.chassisHalfExtents * 2.0f, paint);
  Shape("Cabin", car, BuiltinMesh::Box, t.chassisCenter + glm::vec3(0, 0.75f, -0.2f),
        {1.5f, 0.55f, 2.2f}, kGlass);
  const float d = 2.0f * t.wheelRadius;
  for (int w = 0; w < physics.wheelCount(); ++w) {
    // The physics gets the empty wheel object and the tyre hangs below it, so the quarter turn
    // that lays the cylinder's axis across the car stays separate from the wheel's own movement.
    GameObject* wheel = GameObject::Create("Wheel:" + std::to_string(w), car);
    Shape("Tyre", wheel, BuiltinMesh::Cylinder, {0, 0, 0}, {d, 0.25f, d}, kTyre, {0, 0, 90});
    physics.SetWheelVisual(w, &wheel->transform());
  }
  AddVehicleShadow(*car, t);
  return car;
}

}  // namespace

// Returns an empty lane when the route names no known street. On a closed street the doubled end
// point has to go, or a car placed on it would get a heading of zero length.
std::vector<glm::vec3> TrafficLane(const levelfile::LevelData& data,
                                   const levelfile::TrafficRoute& route) {
  const levelfile::Street* s = data.FindStreet(route.street);
  if (!s) return {};
  std::vector<glm::vec3> lane =
      route.forward ? s->Polyline(0.0f, s->length(), s->RightLaneOffset(), kRouteStep)
                    : s->BackwardLane(kRouteStep);
  // A closed route goes back to its first point by itself (driven backwards, the street's
  // start is the route's first point).
  if (s->closed && lane.size() > 1) lane.erase(route.forward ? lane.end() - 1 : lane.begin());
  return lane;
}

constexpr float kTrafficLookAhead = 3.0f;

void BuildTraffic(const levelfile::LevelData& data, GameObject* parent) {
  GameObject* group = GameObject::Create("Traffic", parent);
  int index = 0;
  for (const levelfile::TrafficRoute& r : data.traffic) {
    const std::vector<glm::vec3> lane = TrafficLane(data, r);
    // An unknown street ends here with its empty lane, so the FindStreet below is sure to find
    // one.
    if (lane.size() < 2) continue;
    const bool closed = data.FindStreet(r.street)->closed;
    for (int k = 0; k < r.cars; ++k) {
      // Spread round the route; the two directions start out of step.
      const size_t at = (lane.size() * static_cast<size_t>(k) / static_cast<size_t>(r.cars) +
                         static_cast<size_t>(index) * 7) %
                        lane.size();
      // With 40 points and 4 cars, the first route's cars start at points 0, 17, 34 and 11. The
      // index runs on across routes, so a second such route begins at point 28.
      const glm::vec3 from = lane[at];
      const glm::vec3 to = lane[(at + 1) % lane.size()];
      GameObject* car = Car("TrafficCar:" + std::to_string(index), group,
                            kPaints[static_cast<size_t>(index) % kPaints.size()]);
      car->transform().setPosition(from + glm::vec3(0, kCarHeight, 0));
      // The height difference is dropped, so a car starts level even on a slope.
      car->transform().setRotation(bl::LookRotation({to.x - from.x, 0.0f, to.z - from.z}));
      auto& ai = car->AddComponent<bl::AIDriver>();
      // The route starts at the car's own point. A closed lane gets the points before it appended,
      // making a full lap; on an open lane they are left out, since they lie behind the car.
      std::vector<glm::vec3> route(lane.begin() + static_cast<long>(at), lane.end());
      if (closed) route.insert(route.end(), lane.begin(), lane.begin() + static_cast<long>(at));
      ai.SetRoute(route, closed);
      ai.targetSpeed = r.speed;
      // Aiming close ahead keeps a car in its lane through a town bend; a far aim cut the
      // corner into the trees on its inside and stopped it there for good.
      ai.lookAhead = kTrafficLookAhead;
      // The driver takes a bit mask of layers, not a layer number.
      ai.stopLayers = 1 << kStopLineLayer;
      ++index;
    }
  }
}

void BuildGiveWay(const levelfile::LevelData& data, GameObject* parent) {
  if (data.traffic.empty()) return;
  struct Square {
    glm::vec2 centre;
    float y;
    float half;
  };
  std::vector<Square> squares;
  for (const levelfile::Street& s : data.streets)
    for (const levelfile::RoadPiece& p : s.pieces) {
      if (p.kind != levelfile::PieceKind::Junction) continue;
      // A piece starting at 40 with length 12 has its centre at 46 and a half size of 6.
      const float mid = p.startDistance + p.length * 0.5f;
      const glm::vec2 c = s.At(mid).position;
      auto same = [&](glm::vec2 o) { return glm::length(o - c) <= 1.0f; };
      if (std::any_of(data.trafficLights.begin(), data.trafficLights.end(),
                      [&](const levelfile::TrafficLights& l) { return same(l.centre); }))
        continue;
      // Streets that cross can each carry a piece for the same junction. Centres within 1 of each
      // other in plan count as one, keeping the larger half size: 4 and then 6 gives 6. The height
      // stays that of the first piece found.
      auto it = std::find_if(squares.begin(), squares.end(),
                             [&](const Square& q) { return same(q.centre); });
      if (it == squares.end())
        squares.push_back({c, s.Height(mid), p.length * 0.5f});
      else
        it->half = std::max(it->half, p.length * 0.5f);
    }
  if (squares.empty()) return;
  GameObject* group = GameObject::Create("GiveWay", parent);
  int n = 0;
  for (const Square& q : squares) {
    const glm::vec3 at(q.centre.x, q.y, q.centre.y);
    auto& g = Point("Junction:" + std::to_string(n++), group, at)->AddComponent<JunctionGiveWay>();
    g.centre = at;
    g.half = q.half;
  }
}

}  // namespace world_build
