#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "content/levelfile/LevelFileStreet.h"

namespace bl {
class AIDriver;
}

namespace autopilot {

// Where a route comes onto a roundabout, and how the bus gives way there to traffic already
// circling it.
struct RingEntry {
  float line = 0.0f;  // distance along the street where its lane meets the ring's outer kerb
  glm::vec2 centre{0.0f};
  float lane = 0.0f;     // radius the traffic circles at
  float bearing = 0.0f;  // of the meeting point, from the ring's middle

  // Every way onto a ring along a street, driven in its lane `offset` right of the centre.
  static std::vector<RingEntry> Along(const levelfile::Street& street, float offset);
  // A car at `position` moving at `velocity` is on the ring and will come round to the
  // meeting point within `seconds`, or is at it now.
  bool Comes(glm::vec2 position, glm::vec2 velocity, float seconds) const;
  // No car of the traffic Comes within `seconds`.
  bool Clear(const std::vector<bl::AIDriver*>& traffic, float seconds) const;
};

}  // namespace autopilot
