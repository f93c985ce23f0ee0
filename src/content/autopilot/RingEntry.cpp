#include "content/autopilot/RingEntry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"

namespace autopilot {

namespace {

// A car this far off the circle traffic takes is not on the ring (it is on an arm).
constexpr float kOnRing = 4.5f;
// A car this close to the meeting point is in the way whatever it does.
constexpr float kAtEntry = 7.0f;

float BearingOf(glm::vec2 v) {
  return glm::degrees(std::atan2(v.x, v.y));
}

}  // namespace

std::vector<RingEntry> RingEntry::Along(const levelfile::Street& street, float offset) {
  std::vector<RingEntry> out;
  for (const levelfile::RoadPiece& p : street.pieces) {
    if (p.kind != levelfile::PieceKind::Roundabout) continue;
    RingEntry e;
    e.centre = p.centre;
    e.lane = p.ringRadius + street.RightLaneOffset();
    // Walk in along the lane to the outer kerb.
    float d = p.startDistance;
    for (; d < p.startDistance + p.Length(); d += 0.25f) {
      const glm::vec3 q = street.Point(d, offset);
      if (glm::length(glm::vec2(q.x, q.z) - p.centre) <= p.radius) break;
    }
    const glm::vec3 q = street.Point(d, offset);
    e.line = d;
    e.bearing = BearingOf(glm::vec2(q.x, q.z) - p.centre);
    out.push_back(e);
  }
  return out;
}

bool RingEntry::Comes(glm::vec2 position, glm::vec2 velocity, float seconds) const {
  const glm::vec2 rel = position - centre;
  const glm::vec2 meet =
      centre + glm::vec2(std::sin(glm::radians(bearing)), std::cos(glm::radians(bearing))) * lane;
  if (glm::length(position - meet) < kAtEntry) return true;
  if (std::abs(glm::length(rel) - lane) > kOnRing) return false;
  // Traffic circles with the island on its left: its bearing falls as it goes.
  if (rel.x * velocity.y - rel.y * velocity.x <= 0.0f) return false;
  const float upstream = std::fmod(BearingOf(rel) - bearing + 720.0f, 360.0f);
  const float speed = std::max(glm::length(velocity), 2.0f);
  return upstream < glm::degrees(speed * seconds / lane);
}

bool RingEntry::Clear(const std::vector<bl::AIDriver*>& traffic, float seconds) const {
  for (bl::AIDriver* car : traffic) {
    if (!car->gameObject().activeInHierarchy()) continue;
    const glm::vec3 p = car->transform().position();
    const auto* rb = car->GetComponent<bl::Rigidbody>();
    const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
    if (Comes({p.x, p.z}, {v.x, v.z}, seconds)) return false;
  }
  return true;
}

}  // namespace autopilot
