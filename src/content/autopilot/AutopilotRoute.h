#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "content/autopilot/RingEntry.h"
#include "content/levelfile/LevelFile.h"

namespace autopilot {

// The autopilot's reading of a level file: the street the bus starts on, driven from the
// start to the finish in the right-hand lane, pulling into each bay on the way; where it may
// go how fast; and where it is along the route.
class AutopilotRoute {
 public:
  explicit AutopilotRoute(const levelfile::LevelData& data);

  // Whether the level can be driven this way; false with the reason when not.
  bool Usable(std::string* why) const;

  // The route distance of a world point, searched near `hint`.
  float Locate(glm::vec3 p, float hint) const;
  // Metres right of the centre line to drive at a distance, pulling into the intermediate
  // stop to serve next (none: null) or the final one.
  float OffsetAt(float d, const levelfile::Stop* intermediate, bool finalPending) const;
  glm::vec3 PointAt(float d, float offset) const { return street_.Point(d, offset); }
  // The fastest the bus may take the road at a distance (bends), in m/s.
  float BendLimit(float d) const;
  // The fastest the bus may go at `d` so that it can meet every bend ahead, braking at `decel`.
  float LimitAhead(float d, float decel, float cruise) const;

  float start() const { return start_; }
  float finish() const { return finish_; }
  // The intermediate stops along the route, in order.
  const std::vector<levelfile::Stop>& stops() const { return stops_; }
  // The one of them nearest a world point (the bay switched on now), or null.
  const levelfile::Stop* StopNear(glm::vec3 p) const;
  const std::optional<levelfile::Stop>& finalStop() const { return final_; }
  // Distances and centres of the junctions along the route.
  struct Junction {
    float at = 0.0f;
    float half = 0.0f;
    glm::vec3 centre{0.0f};
  };
  const std::vector<Junction>& junctions() const { return junctions_; }
  // Where the route comes onto roundabouts.
  const std::vector<RingEntry>& rings() const { return rings_; }
  const levelfile::Street& street() const { return street_; }

  // How hard the autopilot corners (m/s^2 sideways).
  static constexpr float kCornerGrip = 1.9f;

 private:
  float BayBlend(const levelfile::Stop& stop, float d) const;

  levelfile::Street street_;
  bool onRoute_ = false;
  float lane_ = 0.0f;
  float start_ = 0.0f;
  float finish_ = 0.0f;
  std::vector<levelfile::Stop> stops_;
  std::optional<levelfile::Stop> final_;
  std::vector<Junction> junctions_;
  std::vector<RingEntry> rings_;
};

}  // namespace autopilot
