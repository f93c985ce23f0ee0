#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace bl {

// Carries its object along authored waypoints at walking speed, facing the way it goes,
// while enabled; disabled, it holds still where it is. It stops at the last waypoint.
class PathMover : public Component {
 public:
  // World positions; the walk starts from wherever the object stands.
  void SetPath(std::vector<glm::vec3> waypoints);
  // Moves the waypoints [first, end) by `by`, keeping the progress of a walk under way.
  void ShiftWaypoints(size_t first, size_t end, glm::vec3 by);
  const std::vector<glm::vec3>& path() const { return path_; }
  float speed = 1.4f;  // m/s of game time
  // Index of the waypoint being walked to (path size once arrived).
  int nextWaypoint() const { return static_cast<int>(next_); }
  bool arrived() const { return !path_.empty() && next_ >= path_.size(); }

  void Update() override;

 private:
  std::vector<glm::vec3> path_;
  size_t next_ = 0;
};

}  // namespace bl
