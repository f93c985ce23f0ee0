/*
 * Turns a wanted point and speed into wheel and pedal inputs, and turns cars and lights into speed
 * limits. The limits come from v = sqrt(2 * decel * room), the speed that braking at decel brings
 * to zero within the room left; the caller takes the lowest and passes it to HoldSpeed.
 * JunctionClear gives only a yes or no, which the caller has to turn into a limit itself. Nothing
 * is remembered between calls, so each decision rests on the current positions and speeds.
 */
#include "content/autopilot/RouteDriving.h"

#include <algorithm>
#include <cmath>

#include "controls/VehicleStandardInput.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "world/JunctionSignals.h"

namespace autopilot {

namespace {

// Below this the bus counts as standing.
constexpr float kStanding = 0.5f;
// Traffic this close to a junction's middle, heading for it, is given way to.
constexpr float kYieldRadius = 32.0f;
// The nose stops this far short of a stop line.
constexpr float kLineGap = 1.0f;
// Lights further ahead than this are not looked at yet.
constexpr float kSignalRange = 90.0f;

}  // namespace

// At 10 m/s it aims 12 m ahead. A longer aim at speed keeps the bus from weaving, and a shorter
// one lets it follow tight curves.
float AimDistance(float v) {
  return std::clamp(5.0f + 0.7f * v, 6.0f, 16.0f);
}

void SteerToward(VehicleStandardInput& bridge, const BusGeometry& bus, const glm::vec3& aim,
                 float v) {
  const bl::Transform& t = bridge.transform();
  // rearAxle is a signed offset along the bus's forward direction, so it is added, not subtracted.
  const glm::vec3 rear = t.position() + t.forward() * bus.rearAxle;
  const glm::vec2 d = Flat(aim - rear);
  const glm::vec2 fwd = glm::normalize(Flat(t.forward()));
  const glm::vec2 right{fwd.y, -fwd.x};
  const float lat = glm::dot(d, right), lon = glm::dot(d, fwd);
  // The arc through the rear axle and the aim: 2 m to the right and 10 m ahead gives 4 / 104, a
  // radius of 26 m. The floor of 1 avoids dividing by zero when the aim lies on the axle.
  const float curvature = 2.0f * lat / std::max(1.0f, lat * lat + lon * lon);
  const float angle = glm::degrees(std::atan(curvature * bus.wheelbase));
  // The lock shrinks with speed, to half of maxSteer when v equals steerFalloff. The input is a
  // share of this reduced lock, so the wanted angle is divided by it.
  const float lock = bus.maxSteer * bus.steerFalloff / (bus.steerFalloff + std::abs(v));
  bridge.SetSteerInput(std::clamp(angle / lock, -1.0f, 1.0f));
}

void Pedal(VehicleStandardInput& bridge, float value, bool hold) {
  // Written on every call, so a hold from an earlier step is let go as soon as the bus should
  // move.
  bridge.SetBrakeInput(hold ? 1.0f : 0.0f);
  if (value > 0.0f)
    bridge.SetRaceInputdown(std::min(value, 1.0f));
  else if (value < 0.0f)
    bridge.SetReverseInputdown(std::min(-value, 1.0f));
  else
    bridge.SetRaceInputup(0.0f);
}

void HoldSpeed(VehicleStandardInput& bridge, float target, float v) {
  if (target < 0.3f && v < kStanding) {
    Pedal(bridge, 0.0f, true);
    return;
  }
  // Being up to 0.4 m/s too fast uses no pedal, which stops the bus from switching between gas and
  // brake. Being 2 m/s too slow already gives full gas, 0.3 + 0.7; 1 m/s too fast gives 0.4 of the
  // reverse pedal.
  const float err = target - v;
  if (err > 0.0f)
    Pedal(bridge, 0.3f + 0.35f * err, false);
  else if (err < -0.4f && v > kStanding)
    // The reverse pedal brakes while the bus rolls; at a standstill it would back up.
    Pedal(bridge, -(0.1f + 0.3f * -err), false);
  else
    Pedal(bridge, 0.0f, false);
}

float CarAheadLimit(const VehicleStandardInput& bridge, const BusGeometry& bus, float cruise,
                    float decel) {
  const bl::Transform& t = bridge.transform();
  // Starts 0.3 m in front of the nose so that the ray begins clear of the bus's own body.
  const glm::vec3 nose =
      t.position() + t.forward() * (bus.halfLength + 0.3f) + glm::vec3(0, 0.6f, 0);
  bl::RaycastHit hit;
  if (!bl::Physics::Raycast(nose, t.forward(), hit, 30.0f)) return cruise;
  if (!hit.collider || !hit.collider->gameObject().GetComponentInParent<bl::AIDriver>())
    return cruise;
  // Keeps 7 m to the car: at a decel of 1.6, a hit at 15 m allows about 5 m/s, and one at 7 m or
  // less allows none.
  return std::sqrt(2.0f * decel * std::max(0.0f, hit.distance - 7.0f));
}

bool JunctionClear(const std::vector<bl::AIDriver*>& traffic, glm::vec3 centre, float half,
                   float busTime, const glm::vec2* sameWay) {
  for (bl::AIDriver* car : traffic) {
    if (!car->gameObject().activeInHierarchy()) continue;
    const glm::vec2 toCentre = Flat(centre) - Flat(car->transform().position());
    const float dist = glm::length(toCentre);
    const auto* rb = car->GetComponent<bl::Rigidbody>();
    const glm::vec2 cv = rb ? Flat(rb->velocity()) : glm::vec2(0.0f);
    // Skips cars heading within about 45 degrees of sameWay. The strict comparison fails for a
    // standing car, so one that blocks the junction still counts.
    if (sameWay && glm::dot(cv, *sameWay) > 0.7f * glm::length(cv) * glm::length(*sameWay))
      continue;
    const float carSpeed = std::max(glm::length(cv), 0.1f);
    const bool coming = glm::dot(cv, toCentre) > 0.0f && dist / carSpeed < busTime + 2.0f;
    if (dist < half + 3.0f || (dist < kYieldRadius && coming)) return false;
  }
  return true;
}

float SignalLimit(const std::vector<JunctionSignals*>& lights, const VehicleStandardInput& bridge,
                  const BusGeometry& bus, float v, float cruise, float decel) {
  const bl::Transform& t = bridge.transform();
  const glm::vec2 fwd = glm::normalize(Flat(t.forward()));
  const glm::vec2 nose = Flat(t.position()) + fwd * bus.halfLength;
  float limit = cruise;
  for (const JunctionSignals* s : lights) {
    for (const JunctionSignals::Head& h : s->heads) {
      if (!h.stopLine) continue;
      const JunctionSignals::Aspect a = s->AspectOf(h.group);
      if (a == JunctionSignals::Aspect::Green) continue;
      const bl::Transform& line = h.stopLine->transform();
      const glm::vec2 along = glm::normalize(Flat(line.forward()));
      // Only lines for traffic going the bus's way count, within about 37 degrees.
      if (glm::dot(along, fwd) < 0.8f) continue;
      const glm::vec2 rel = Flat(line.position()) - nose;
      const float ahead = glm::dot(rel, along);
      if (ahead < 0.0f || ahead > kSignalRange) continue;
      const auto* box = dynamic_cast<const bl::BoxCollider*>(h.stopLine);
      const float half = box ? box->size().x * 0.5f : 2.0f;
      if (std::abs(glm::dot(rel, glm::vec2(along.y, -along.x))) > half + 1.0f) continue;
      // On amber at 10 m/s with a decel of 1.6, the bus goes on if room is under 100 / 4.8, about
      // 21 m. Red has no such exception.
      const float room = std::max(0.0f, ahead - kLineGap);
      // On amber it goes on when stopping would take more than its gentle braking.
      if (a == JunctionSignals::Aspect::Amber && v * v > 2.0f * 1.5f * decel * room) continue;
      limit = std::min(limit, std::sqrt(2.0f * decel * room));
    }
  }
  return limit;
}

}  // namespace autopilot
