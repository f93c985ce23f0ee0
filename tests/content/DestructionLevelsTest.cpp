#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/destruction/DestructionLevels.h"

namespace {

using destruction::CheckLevel;
using destruction::Level;
using destruction::LevelSpec;

TEST(DestructionLevels, EveryShippedLevelIsSoundAndTheyRampUp) {
  float lastSpeed = 0.0f;
  size_t lastPublic = 0;
  for (int n = 1; n <= destruction::kLevelCount; ++n) {
    EXPECT_EQ(CheckLevel(Level(n), n), "") << n;
    EXPECT_GE(Level(n).speed, lastSpeed) << "level " << n << " is no slower";
    EXPECT_GE(Level(n).publicCars.size(), lastPublic)
        << "level " << n << " has no fewer public cars";
    lastSpeed = Level(n).speed;
    lastPublic = Level(n).publicCars.size();
  }
  EXPECT_GT(Level(10).speed, Level(1).speed);
  EXPECT_EQ(Level(1).lanes, 1);
  EXPECT_EQ(Level(10).lanes, 2);
}

struct Fault {
  const char* what;
  std::function<void(LevelSpec&)> spoil;
  const char* says;
};

class DestructionLevelFaults : public testing::TestWithParam<Fault> {};

TEST_P(DestructionLevelFaults, AreNamedWithTheirLevel) {
  LevelSpec s = Level(6);  // two lanes, three targets, public cars
  GetParam().spoil(s);
  const std::string why = CheckLevel(s, 6);
  EXPECT_NE(why.find("Destruction level 6: "), std::string::npos) << why;
  EXPECT_NE(why.find(GetParam().says), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DestructionLevelFaults,
    testing::Values(
        Fault{"Lanes", [](LevelSpec& s) { s.lanes = 3; }, "lanes must be 1 or 2"},
        Fault{"Targets", [](LevelSpec& s) { s.targetLanes.pop_back(); }, "needs 3 target cars"},
        Fault{"Speed", [](LevelSpec& s) { s.speed = 0.0f; }, "speed"},
        Fault{"Clock", [](LevelSpec& s) { s.seconds = -1.0f; }, "countdown"},
        Fault{"TargetLane", [](LevelSpec& s) { s.targetLanes[0] = 2; }, "a target car drives"},
        Fault{"Follows", [](LevelSpec& s) { s.publicCars[0].afterTarget = 3; }, "does not exist"},
        Fault{"PublicLane", [](LevelSpec& s) { s.publicCars[0].lane = -1; }, "a public car drives"},
        Fault{"Delay", [](LevelSpec& s) { s.publicCars[1].delay = 3.5f; }, "delay"},
        Fault{"Ahead", [](LevelSpec& s) { s.publicCars[0].ahead = 200.0f; }, "ahead"},
        Fault{"QueuesBehindTheCatch",
              [](LevelSpec& s) {
                s.publicCars[1].lane =
                    s.targetLanes[static_cast<size_t>(s.publicCars[1].afterTarget)];
              },
              "must take the other lane"}),
    [](const testing::TestParamInfo<Fault>& i) { return std::string(i.param.what); });

TEST(DestructionLevels, ALevelNumberOutsideTheTableIsRefused) {
  EXPECT_NE(CheckLevel(Level(1), 0), "");
  EXPECT_NE(CheckLevel(Level(1), 11), "");
}

}  // namespace
