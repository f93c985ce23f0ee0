#pragma once
#include <glm/glm.hpp>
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
  // Index of the waypoint it is heading for.
  int nextWaypoint() const { return next_; }
  // The route was open and its end reached.
  bool arrived() const { return arrived_; }
  // Whether the last look ahead saw something in the way.
  bool obstacleAhead() const { return blocked_; }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  glm::vec3 PointAhead(const glm::vec3& from, float distance) const;
  float BendSpeed(const glm::vec3& from) const;
  float ObstacleDistance(const glm::vec3& pos, const glm::vec3& fwd, float range) const;
  size_t Wrap(size_t i) const {
    return closed_ ? i % route_.size() : std::min(i, route_.size() - 1);
  }

  std::vector<glm::vec3> route_;
  bool closed_ = true;
  size_t next_ = 0;
  bool arrived_ = false;
  bool blocked_ = false;
  WheeledVehicle* vehicle_ = nullptr;
};

}  // namespace bl
