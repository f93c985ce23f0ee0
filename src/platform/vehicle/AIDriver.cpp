#include "platform/vehicle/AIDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/WheeledVehicle.h"

namespace bl {
namespace {
// A waypoint this close counts as reached.
constexpr float kReachRadius = 4.0f;

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}
}  // namespace

void AIDriver::SetRoute(std::vector<glm::vec3> waypoints, bool closed) {
  route_ = std::move(waypoints);
  closed_ = closed;
  arrived_ = false;
  next_ = 0;
  if (route_.empty()) return;
  // Head for the nearest waypoint, or the one after it if that is already behind.
  const glm::vec3 pos = transform().position();
  float best = INFINITY;
  for (size_t i = 0; i < route_.size(); ++i) {
    const float d = glm::length(Flat(route_[i] - pos));
    if (d < best) {
      best = d;
      next_ = i;
    }
  }
  if (glm::dot(Flat(route_[next_] - pos), Flat(transform().forward())) < 0.0f &&
      (closed_ || next_ + 1 < route_.size()))
    next_ = Wrap(next_ + 1);
}

void AIDriver::OnEnable() {
  vehicle_ = GetComponent<WheeledVehicle>();
}

void AIDriver::OnDisable() {
  if (WheeledVehicle* v = GetComponent<WheeledVehicle>()) v->SetInputs(0.0f, 0.0f, 1.0f, 0.0f);
  blocked_ = false;
  stopping_ = false;
}

glm::vec3 AIDriver::PointAhead(const glm::vec3& from, float distance) const {
  // From the nearest point of the current segment, along the route.
  const size_t n = route_.size();
  const bool hasPrev = closed_ || next_ > 0;
  glm::vec3 at = route_[next_];
  if (hasPrev) {
    const glm::vec3 a = route_[(next_ + n - 1) % n];
    const glm::vec3 seg = Flat(at - a);
    const float len2 = glm::dot(seg, seg);
    const float t =
        len2 > 1e-6f ? std::clamp(glm::dot(Flat(from - a), seg) / len2, 0.0f, 1.0f) : 1.0f;
    at = a + (route_[next_] - a) * t;
  }
  size_t i = next_;
  for (size_t steps = 0; steps <= n; ++steps) {
    const glm::vec3 to = route_[i];
    const float d = glm::length(Flat(to - at));
    if (d >= distance) return at + (to - at) * (distance / std::max(d, 1e-6f));
    distance -= d;
    at = to;
    if (!closed_ && i + 1 >= n) return at;
    i = Wrap(i + 1);
  }
  return at;
}

float AIDriver::BendSpeed(const glm::vec3& from) const {
  const size_t n = route_.size();
  const float v = vehicle_ ? std::abs(vehicle_->forwardSpeed()) : 0.0f;
  const float horizon = v * v / (2.0f * brakingDecel) + 30.0f;
  float allowed = targetSpeed;
  float dist = glm::length(Flat(route_[next_] - from));
  size_t k = next_;
  for (size_t steps = 0; steps < n && dist < horizon; ++steps) {
    const bool hasPrev = closed_ || k > 0;
    const bool hasNext = closed_ || k + 1 < n;
    if (!hasNext) {
      // The end of an open route: come to a stop there.
      allowed = std::min(allowed, std::sqrt(2.0f * brakingDecel * dist));
      break;
    }
    const glm::vec3 out = Flat(route_[(k + 1) % n] - route_[k]);
    if (hasPrev) {
      const glm::vec3 in = Flat(route_[k] - route_[(k + n - 1) % n]);
      const float li = glm::length(in), lo = glm::length(out);
      if (li > 1e-3f && lo > 1e-3f) {
        const float turn = std::acos(std::clamp(glm::dot(in, out) / (li * lo), -1.0f, 1.0f));
        if (turn > 1e-3f) {
          const float radius = 0.5f * (li + lo) / turn;
          const float corner = std::sqrt(cornerGrip * radius);
          // Half a second of margin: the brakes take a moment to bite.
          const float room = std::max(dist - 0.5f * v, 0.0f);
          allowed = std::min(allowed, std::sqrt(corner * corner + 2.0f * brakingDecel * room));
        }
      }
    }
    dist += glm::length(out);
    k = (k + 1) % n;
  }
  return allowed;
}

glm::vec3 AIDriver::Nose() const {
  if (!vehicle_) return transform().position();
  const VehicleTuning& t = vehicle_->tuning();
  return transform().TransformPoint(
      glm::vec3(0.0f, t.chassisCenter.y, t.chassisCenter.z + t.chassisHalfExtents.z + 0.2f));
}

float AIDriver::ObstacleDistance(const glm::vec3& fwd, float range) const {
  // Along the car as it lies: up a hill a level look would meet the road climbing ahead.
  const glm::vec3 along = glm::dot(transform().forward(), fwd) > 0.5f ? transform().forward() : fwd;
  RaycastHit hit;
  if (!Physics::Raycast(Nose(), along, hit, range, obstacleLayers)) return INFINITY;
  if (hit.rigidbody && hit.rigidbody == vehicle_->body()) return INFINITY;
  // Where the grade steepens the road itself is ahead, facing up: nothing to brake for.
  if (!hit.rigidbody && hit.normal.y > 0.7f) return INFINITY;
  return hit.distance;
}

float AIDriver::StopLimit(const glm::vec3& fwd, float v, float range) {
  float limit = INFINITY;
  const glm::vec3 nose = Nose();
  const bool sawStop = stopping_ || drivingThrough_;
  stopping_ = false;
  RaycastHit hit;
  // A ray starting inside a volume does not see it: one the nose is in is being passed.
  // Along the car as it lies, as for obstacles: a level look up a hill passes over the volume.
  const glm::vec3 along = glm::dot(transform().forward(), fwd) > 0.5f ? transform().forward() : fwd;
  if (stopLayers != 0 && Physics::Raycast(nose, along, hit, range, stopLayers, true) &&
      !(hit.rigidbody && hit.rigidbody == vehicle_->body())) {
    const float room = std::max(hit.distance - stopGap, 0.0f);
    // Seen only now, and stopping would take more than twice the braking it plans with: too
    // late, it goes on.
    if (!sawStop && v > 0.5f && v * v > 4.0f * brakingDecel * room) drivingThrough_ = true;
    if (!drivingThrough_) {
      stopping_ = true;
      limit = std::sqrt(2.0f * brakingDecel * room);
    }
  } else {
    drivingThrough_ = false;
  }
  if (hold_) {
    const float ahead = glm::dot(Flat(*hold_ - nose), fwd);
    // It may roll a little over the point while stopping; well past it, it has gone by.
    if (ahead > -2.0f)
      limit = std::min(limit, std::sqrt(2.0f * brakingDecel * std::max(ahead - stopGap, 0.0f)));
  }
  return limit;
}

void AIDriver::FixedUpdate() {
  if (!vehicle_) vehicle_ = GetComponent<WheeledVehicle>();
  if (!vehicle_) return;
  if (route_.size() < 2 || arrived_) {
    vehicle_->SetInputs(0.0f, 0.0f, 1.0f, 0.0f);
    return;
  }
  const Transform& tr = transform();
  const glm::vec3 pos = tr.position();
  const size_t n = route_.size();

  // Move on past waypoints reached or passed.
  for (size_t guard = 0; guard < n; ++guard) {
    const glm::vec3 to = Flat(route_[next_] - pos);
    const bool hasPrev = closed_ || next_ > 0;
    const glm::vec3 seg = hasPrev ? Flat(route_[next_] - route_[(next_ + n - 1) % n]) : to;
    if (glm::length(to) > kReachRadius && glm::dot(to, seg) > 0.0f) break;
    if (!closed_ && next_ + 1 >= n) {
      arrived_ = true;
      vehicle_->SetInputs(0.0f, 0.0f, 1.0f, 0.0f);
      return;
    }
    next_ = Wrap(next_ + 1);
  }

  const float v = vehicle_->forwardSpeed();
  const VehicleTuning& t = vehicle_->tuning();

  // Steer at a point ahead on the route, further ahead the faster it goes.
  const glm::vec3 aim = PointAhead(pos, lookAhead + 0.6f * std::max(v, 0.0f));
  const glm::vec3 local = tr.InverseTransformDirection(aim - pos);
  const float angle = glm::degrees(std::atan2(local.x, std::max(local.z, 0.1f)));
  const float lock = t.maxSteerAngle * t.steerFalloffSpeed / (t.steerFalloffSpeed + std::abs(v));
  const float steer = std::clamp(angle / std::max(lock, 1.0f), -1.0f, 1.0f);

  // Speed: the target, less for bends ahead, less again for anything in the way.
  float desired = std::min(targetSpeed, BendSpeed(pos));
  const glm::vec3 fwd = glm::normalize(Flat(tr.forward()) + glm::vec3(0, 1e-6f, 0));
  const float range = v * v / (2.0f * brakingDecel) + obstacleGap + 8.0f;
  const float gap = ObstacleDistance(fwd, range);
  blocked_ = std::isfinite(gap);
  if (blocked_)
    desired = std::min(desired, std::sqrt(2.0f * brakingDecel * std::max(gap - obstacleGap, 0.0f)));
  desired = std::min(desired, StopLimit(fwd, v, range));

  float throttle = 0.0f, brake = 0.0f;
  const float err = desired - v;
  if (desired < 0.3f && v < 0.5f) {
    brake = 1.0f;
  } else if (err > 0.0f) {
    throttle = std::clamp(0.2f + 0.4f * err, 0.0f, 1.0f);
  } else if (err < -0.2f) {
    brake = std::clamp(-0.8f * err, 0.0f, 1.0f);
  }
  vehicle_->SetInputs(steer, throttle, brake, 0.0f);
}

}  // namespace bl
