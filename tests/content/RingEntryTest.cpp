#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/autopilot/RingEntry.h"

namespace {

glm::vec2 Bearing(float degrees) {
  return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

struct Car {
  const char* what;
  float bearing;  // degrees from the meeting point's, + upstream (where ring traffic comes from)
  float radius;   // 0: on the circle traffic takes
  float speed;    // m/s, + counter-clockwise seen from above (the way traffic circles)
  bool comes;
};

// The bus waits for what will come round to its way in before it is on the ring, and for
// nothing else.
TEST(RingEntry, TheBusGivesWayToWhatCirclesTowardsItsWayIn) {
  levelfile::Street s;
  s.pieces = {{levelfile::PieceKind::Straight, 60.0f},
              {levelfile::PieceKind::Roundabout, 0.0f, 24.0f, 0.0f},
              {levelfile::PieceKind::Straight, 60.0f}};
  s.Layout();
  const std::vector<autopilot::RingEntry> entries =
      autopilot::RingEntry::Along(s, s.RightLaneOffset());
  ASSERT_EQ(entries.size(), 1u);
  const autopilot::RingEntry& e = entries[0];
  // The lane meets the outer kerb some 15 m into the piece (which starts 36.6 m out), right of
  // the arm (south-east).
  EXPECT_GT(e.line, 60.0f);
  EXPECT_LT(e.line, 80.0f);
  EXPECT_GT(e.bearing, 130.0f);
  EXPECT_LT(e.bearing, 180.0f);
  EXPECT_NEAR(e.lane, 21.75f, 1e-3f);

  const Car cars[] = {
      {"coming round, 15 m off", 40.0f, 0.0f, 8.0f, true},
      {"the same place driving the wrong way round", 40.0f, 0.0f, -8.0f, false},
      {"past the way in, going away", -40.0f, 0.0f, 8.0f, false},
      {"too far round to come within the time", 150.0f, 0.0f, 8.0f, false},
      {"standing at the way in", 0.0f, 0.0f, 0.0f, true},
      {"on another arm, outside the ring", 90.0f, 12.0f, 8.0f, false},
  };
  for (const Car& c : cars) {
    const float b = e.bearing + c.bearing;
    const glm::vec2 at = e.centre + Bearing(b) * (e.lane + c.radius);
    // Counter-clockwise seen from above is the way bearings fall.
    const glm::vec2 velocity = Bearing(b - 90.0f) * c.speed;
    EXPECT_EQ(e.Comes(at, velocity, 4.0f), c.comes) << c.what;
  }
}

}  // namespace
