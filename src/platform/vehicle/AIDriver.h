#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Component.h"

namespace bl {

class WheeledVehicle;

// Drives the WheeledVehicle of its object along a route of waypoints at a target speed:
// steers towards a point ahead on the route, slows for bends, and brakes for anything on
// the road ahead. Switched off (disabled), it lets go of the pedals and holds the brake, so
// the car stops and no longer drives itself.
class AIDriver : public Component {
 public:
  // World positions; a closed route goes back to the first point after the last.
  void SetRoute(std::vector<glm::vec3> waypoints, bool closed);
  const std::vector<glm::vec3>& route() const { return route_; }
  bool closed() const { return closed_; }
  float targetSpeed = 50.0f / 3.6f;  // m/s
  float cornerGrip = 3.0f;           // m/s^2 of sideways acceleration it allows itself
  float brakingDecel = 4.0f;         // m/s^2 it plans to brake with
  float lookAhead = 8.0f;            // m ahead on the route that it steers at, at rest
  float obstacleGap = 4.0f;          // m it stops short of an obstacle
  // Layers (GameObject::layer bits) whose objects it brakes for.
  int obstacleLayers = ~0;
  // Layers whose trigger volumes it also stops at, `stopGap` short of them, though nothing
  // solid stands there. One it first sees too late to stop for gently it drives through.
  int stopLayers = 0;
  float stopGap = 1.0f;
  // Stops with its nose `stopGap` short of a point on its way until let go; a point already
  // well behind the nose is passed.
  void HoldShortOf(const glm::vec3& point) { hold_ = point; }
  void LetGo() { hold_.reset(); }
  bool held() const { return hold_.has_value(); }
  // Index of the waypoint it is heading for.
  int nextWaypoint() const { return next_; }
  // The route was open and its end reached.
  bool arrived() const { return arrived_; }
  // Whether the last look ahead saw something in the way.
  bool obstacleAhead() const { return blocked_; }
  // Whether it is stopping for a volume of stopLayers ahead.
  bool stoppingAhead() const { return stopping_; }
  // The front of its body, a little ahead of the bumper.
  glm::vec3 Nose() const;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  glm::vec3 PointAhead(const glm::vec3& from, float distance) const;
  float BendSpeed(const glm::vec3& from) const;
  float ObstacleDistance(const glm::vec3& fwd, float range) const;
  // The speed that still stops it at the stop volumes and the hold point; INFINITY if none.
  float StopLimit(const glm::vec3& fwd, float v, float range);
  size_t Wrap(size_t i) const {
    return closed_ ? i % route_.size() : std::min(i, route_.size() - 1);
  }

  std::vector<glm::vec3> route_;
  bool closed_ = true;
  size_t next_ = 0;
  bool arrived_ = false;
  bool blocked_ = false;
  bool stopping_ = false;
  bool drivingThrough_ = false;  // past the point of stopping for the volume ahead
  std::optional<glm::vec3> hold_;
  WheeledVehicle* vehicle_ = nullptr;
};

}  // namespace bl
