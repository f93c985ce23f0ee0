/*
 * Each update spends a distance of speed times frame time along the stored waypoints, so one long
 * frame can pass several of them; next_ carries the progress between frames.
 */
#include "platform/vehicle/PathMover.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/time/Time.h"

namespace bl {

void PathMover::SetPath(std::vector<glm::vec3> waypoints) {
  path_ = std::move(waypoints);
  next_ = 0;
}

void PathMover::ShiftWaypoints(size_t first, size_t end, glm::vec3 by) {
  for (size_t i = first; i < end && i < path_.size(); ++i) path_[i] += by;
}

void PathMover::Update() {
  if (!std::isfinite(speed) || speed <= 0.0f) return;
  float step = speed * Time::deltaTime();
  Transform& t = transform();
  glm::vec3 pos = t.position();
  while (step > 0.0f && next_ < path_.size()) {
    const glm::vec3 to = path_[next_] - pos;
    const float d = glm::length(to);
    if (d > 1e-5f) {
      const glm::vec3 flat(to.x, 0.0f, to.z);
      if (glm::length(flat) > 1e-4f) t.setRotation(LookRotation(flat));
    }
    // With a step of 0.5 and waypoints 0.2 and 1.2 ahead, the first is reached and 0.3 is left for
    // the next leg.
    if (d <= step) {
      pos = path_[next_];
      step -= d;
      ++next_;
    } else {
      pos += to * (step / d);
      step = 0.0f;
    }
  }
  t.setPosition(pos);
}

}  // namespace bl
