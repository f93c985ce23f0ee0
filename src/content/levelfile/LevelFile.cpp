/*
 * Answers questions about a loaded level by walking its lists afresh on each call; the pointers it
 * hands out lead into the LevelData itself, so they hold only while it lives and those lists stay
 * unchanged.
 */
#include "content/levelfile/LevelFile.h"

#include <algorithm>
#include <cmath>

namespace levelfile {

const Street* LevelData::FindStreet(const std::string& streetName) const {
  for (const Street& s : streets)
    if (s.name == streetName) return &s;
  return nullptr;
}

int LevelData::CountedCheckpoints() const {
  return static_cast<int>(std::count_if(checkpoints.begin(), checkpoints.end(), [](const auto& c) {
    return c.kind == CheckpointKind::Counted;
  }));
}

std::vector<const Stop*> LevelData::IntermediateStops() const {
  std::vector<const Stop*> out;
  if (stop) out.push_back(&*stop);
  for (const Stop& s : laterStops) out.push_back(&s);
  return out;
}

std::vector<const Stop*> LevelData::Bays() const {
  std::vector<const Stop*> out = IntermediateStops();
  if (finalStop) out.push_back(&*finalStop);
  for (const Stop& s : routeStops) out.push_back(&s);
  return out;
}

float LevelData::GroundHalfSize() const {
  // Starting from 100 makes the result at least 250, even without streets; a street point at x =
  // -320 gives 320 + 150 = 470.
  float reach = 100.0f;
  for (const Street& s : streets)
    for (const glm::vec3& p : s.Polyline(0.0f, s.length(), 0.0f, 10.0f))
      reach = std::max({reach, std::abs(p.x), std::abs(p.z)});
  // Room for the buildings and some country beyond them.
  return reach + 150.0f;
}

}  // namespace levelfile
