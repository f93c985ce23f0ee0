/*
 * Reads the shipped first career level straight from its file, without loading a scene, and checks
 * that the route, stops, checkpoints, hazards and traffic it needs are there and in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/levelfile/LevelFileReader.h"

namespace {

// What the first Career level promises a player, checked on the shipped file.
TEST(CareerLevel1File, IsATownRouteWithEverythingTheLevelNeeds) {
  const levelfile::ReadResult r =
      levelfile::ReadLevelFile(std::string(BUSLINE_SOURCE_DIR) + "/assets/levels/career-01.json");
  ASSERT_TRUE(r) << r.error;
  const levelfile::LevelData& l = *r.level;
  const levelfile::Street* route = l.FindStreet(l.spawn.street);
  ASSERT_NE(route, nullptr) << "the bus starts on a street";
  // Positions are distances along a street, so this difference is a route length only if start and
  // finish lie on the same street, which is checked just below.
  EXPECT_GE(l.finish.spot.at - l.spawn.at, 800.0f);
  EXPECT_LE(l.finish.spot.at - l.spawn.at, 1500.0f);
  EXPECT_EQ(l.finish.spot.street, route->name);

  int bends = 0, junctions = 0;
  for (const levelfile::RoadPiece& p : route->pieces) {
    // The comparison adds 1 or 0.
    bends += p.kind == levelfile::PieceKind::Bend;
    junctions += p.kind == levelfile::PieceKind::Junction;
  }
  EXPECT_GE(bends, 2);
  EXPECT_GE(junctions, 1);
  EXPECT_GE(l.CountedCheckpoints(), 1);
  EXPECT_TRUE(std::any_of(l.checkpoints.begin(), l.checkpoints.end(), [](const auto& c) {
    return c.kind == levelfile::CheckpointKind::Respawn;
  }));
  ASSERT_TRUE(l.stop && l.finalStop);
  EXPECT_LT(l.stop->spot.at, l.finalStop->spot.at);
  EXPECT_LT(l.finalStop->spot.at, l.finish.spot.at) << "the finish lies beyond the final stop";
  EXPECT_GE(l.buildings.size(), 40u);
  EXPECT_FALSE(l.failVolumes.empty());
  EXPECT_FALSE(l.crashVolumes.empty());
  int cars = 0;
  // Each entry can stand for several cars, so the cars are summed instead of the entries: two
  // entries with 2 cars each are enough.
  for (const auto& t : l.traffic) cars += t.cars;
  EXPECT_GE(cars, 4);
}

}  // namespace
