/*
 * Checks the star rating of a finished level, the best rating kept for it in the settings store,
 * and the line of text that sums up the drive. Rating and text depend only on their arguments, so
 * just the tests of the kept result need a game run.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "common/GameRunFixture.h"
#include "gameplay/LevelStars.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace gameplay_test {
namespace {

struct StarCase {
  float timeLeft;  // of a 150 s clock
  int knocks;
  int stars;
};

std::ostream& operator<<(std::ostream& os, const StarCase& c) {
  return os << c.timeLeft << " s left, " << c.knocks << " knocks";
}

class StarTable : public testing::TestWithParam<StarCase> {};

// The rows fit three stars, less one below 30 s and one per knock, but never under one. 10 s with
// 1 knock gives 3 - 1 - 1 = 1, and 2 s with 5 knocks stays at 1.
TEST_P(StarTable, StarsFollowTheClockLeftAndTheKnocks) {
  const StarCase& c = GetParam();
  EXPECT_EQ(LevelStars::Count(c.timeLeft, 150.0f, c.knocks), c.stars);
}

// 20 % of 150 s is 30 s.
INSTANTIATE_TEST_SUITE_P(Table, StarTable,
                         testing::Values(StarCase{45.0f, 0, 3}, StarCase{30.0f, 0, 3},
                                         StarCase{29.9f, 0, 2}, StarCase{45.0f, 1, 2},
                                         StarCase{45.0f, 2, 1}, StarCase{10.0f, 1, 1},
                                         StarCase{2.0f, 5, 1}));

class BestStars : public bl::test::GameRunFixture {};

TEST_F(BestStars, TheBestResultIsKeptPerLevelAndAWorseOneLeavesIt) {
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::BestStarsKey(3), keys::BestStarsDefault), 0);
  // Keep returns the best result after the call, not the stars passed in, so the later 1 still
  // yields 2.
  EXPECT_EQ(LevelStars::Keep(3, 2), 2);
  EXPECT_EQ(LevelStars::Keep(3, 1), 2) << "a worse drive keeps the best";
  EXPECT_EQ(LevelStars::Keep(3, 3), 3);
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::BestStarsKey(3), 0), 3);
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::BestStarsKey(4), keys::BestStarsDefault), 0)
      << "each level its own";
  EXPECT_EQ(keys::BestStarsKey(10), "BestStars10");
}

TEST(StarSummary, SaysWhatThePlayerDid) {
  // Seconds are cut, not rounded, so 42.5 shows as 42. A time below zero shows as 0 : 00, and one
  // knock takes the singular.
  EXPECT_EQ(LevelStars::Summary(42.5f, 6, 0), "6 passengers carried, 0 : 42 left, no knocks");
  EXPECT_EQ(LevelStars::Summary(61.0f, 6, 1), "6 passengers carried, 1 : 01 left, 1 hard knock");
  EXPECT_EQ(LevelStars::Summary(-3.0f, 3, 2), "3 passengers carried, 0 : 00 left, 2 hard knocks");
}

}  // namespace
}  // namespace gameplay_test
