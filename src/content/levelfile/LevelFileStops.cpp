/*
 * Works out the walks of a stop's passengers, the boxes that count them and the time at which a
 * walk first meets a box. BoardingPath pairs with DoorBox and AlightingPath with EndBox;
 * ArrivalSeconds accepts either pair. The paths and EndBox read `passengers`, so a stop with
 * separate `alighting` points must go through DropOff first.
 */
#include "content/levelfile/LevelFileStops.h"

#include <algorithm>
#include <cmath>

#include "content/bus/BusModelCatalog.h"

namespace levelfile {
namespace {

// Where a passenger stands to step in or out: a pace off the bus's side.
constexpr float kStepOut = 1.0f;
// Passengers getting off queue this far apart in the aisle.
constexpr float kQueueGap = 0.9f;

// Growing the box by the radius on both axes treats the passenger as a square, slightly generous
// at the corners.
bool Touches(glm::vec2 p, const WalkBox& box) {
  const glm::vec2 d = glm::abs(p - box.centre);
  return d.x <= box.half.x + kPassengerRadius && d.y <= box.half.y + kPassengerRadius;
}

}  // namespace

std::vector<glm::vec2> BoardingPath(const Stop& stop, int passenger, const bus::BusModelData& bus) {
  const glm::vec2 door = bus.BoardingDoor();
  const glm::vec2 wait = stop.passengers.at(static_cast<size_t>(passenger));
  // The middle point lies outside DoorBox and the last inside it, so the straight walk in first
  // touches the box at door.x + 0.5.
  return {wait, {door.x + kStepOut, door.y}, {door.x - 0.4f, door.y}};
}

WalkBox DoorBox(const bus::BusModelData& bus) {
  const glm::vec2 door = bus.BoardingDoor();
  WalkBox b;
  b.centre = {door.x - 0.1f, door.y};
  b.half = {0.35f, bus.doorWidth * 0.5f};
  return b;
}

std::vector<glm::vec2> AlightingPath(const Stop& stop, int passenger,
                                     const bus::BusModelData& bus) {
  const glm::vec2 door = bus.BoardingDoor();
  const glm::vec2 aisle{0.3f, door.y - kQueueGap * static_cast<float>(passenger)};
  const glm::vec2 spot = stop.passengers.at(static_cast<size_t>(passenger));
  std::vector<glm::vec2> path{aisle};
  // Passenger 0 already stands level with the door; passenger 2 starts 1.8 m behind and must walk
  // up the aisle before turning out.
  if (passenger > 0) path.push_back({0.3f, door.y});
  path.push_back({door.x + kStepOut, door.y});
  path.push_back(spot);
  return path;
}

// Needs at least one passenger point. A single point still gives a box 0.6 m wide.
WalkBox EndBox(const Stop& stop) {
  glm::vec2 lo = stop.passengers.front(), hi = lo;
  for (const glm::vec2& p : stop.passengers) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  WalkBox b;
  b.centre = (lo + hi) * 0.5f;
  b.half = (hi - lo) * 0.5f + glm::vec2(0.3f);
  return b;
}

Stop DropOff(const Stop& stop) {
  Stop off = stop;
  off.kind = StopKind::Final;
  off.passengers = stop.alighting;
  off.alighting.clear();
  return off;
}

float ArrivalSeconds(const std::vector<glm::vec2>& path, const WalkBox& box) {
  if (path.empty()) return -1.0f;
  if (Touches(path.front(), box)) return 0.0f;
  float walked = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) {
    const glm::vec2 a = path[i - 1], b = path[i];
    const float len = glm::length(b - a);
    // Samples about every centimetre; the minimum of one step avoids dividing by zero when two
    // points coincide.
    const int steps = std::max(1, static_cast<int>(len / 0.01f));
    for (int k = 1; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      if (Touches(a + (b - a) * t, box)) return (walked + len * t) / kWalkSpeed;
    }
    walked += len;
  }
  return -1.0f;
}

glm::vec3 StopToWorld(const Stop& stop, glm::vec2 local, float y) {
  const float h = glm::radians(stop.spot.yaw);
  // Yaw 0 faces +z and yaw 90 faces +x, so at yaw 90 local (2, 3) becomes a world offset of (3,
  // -2).
  const glm::vec2 fwd{std::sin(h), std::cos(h)};
  const glm::vec2 right{std::cos(h), -std::sin(h)};
  const glm::vec2 p =
      glm::vec2(stop.spot.position.x, stop.spot.position.z) + right * local.x + fwd * local.y;
  return {p.x, stop.spot.position.y + y, p.y};
}

}  // namespace levelfile
