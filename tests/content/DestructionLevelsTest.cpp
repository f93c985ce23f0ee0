/*
 * Tests the destruction level files at two depths. The first fixture points the level folder at
 * the shipped assets and loads the whole table, checking that the levels get no easier as they go
 * up. The other tests hand JSON text straight to the reader: one sound level, then a table of
 * spoilt copies of it, where the error has to name the file and the field at fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/destruction/DestructionLevels.h"
#include "content/levelfile/DestructionFile.h"
#include "content/levelfile/LevelFiles.h"

namespace {

using levelfile::ReadDestructionText;

class DestructionLevelFiles : public testing::Test {
 protected:
  void SetUp() override {
    levelfile::LevelFiles::SetDirectory(std::string(BUSLINE_SOURCE_DIR) + "/assets/levels");
  }
  // The folder is set without any object, so it outlives the fixture; it is changed again here so
  // that no later test reads from a path set in this one.
  void TearDown() override { levelfile::LevelFiles::SetDirectory(""); }
};

TEST_F(DestructionLevelFiles, TheTenShippedFilesReadAndRampUp) {
  std::string why;
  const auto table = destruction::LoadLevels(&why);
  ASSERT_NE(table, nullptr) << why;
  float lastSpeed = 0.0f;
  size_t lastPublic = 0;
  for (int n = 1; n <= destruction::kLevelCount; ++n) {
    // Levels count from 1 and the table from 0, so (*table)[9] further down is level 10 and
    // (*table)[3] is level 4.
    const destruction::LevelPlan& l = (*table)[static_cast<size_t>(n - 1)];
    EXPECT_EQ(static_cast<int>(l.targetLanes.size()), destruction::TargetsOf(n)) << n;
    EXPECT_GE(l.speed, lastSpeed) << "level " << n << " is no slower";
    EXPECT_GE(l.publicCars.size(), lastPublic) << "level " << n << " has no fewer public cars";
    lastSpeed = l.speed;
    lastPublic = l.publicCars.size();
  }
  // The loop accepts equal neighbours, so a table with one speed throughout would pass it; this
  // asks for a real rise from first to last.
  EXPECT_GT((*table)[9].speed, (*table)[0].speed);
  EXPECT_EQ((*table)[0].lanes, 1);
  EXPECT_EQ((*table)[9].lanes, 2);
  EXPECT_EQ((*table)[3].place, levelfile::DestructionPlace::TunnelMouth);
}

TEST_F(DestructionLevelFiles, AMissingFileIsNamed) {
  levelfile::LevelFiles::SetDirectory("/nonexistent");
  std::string why;
  EXPECT_EQ(destruction::LoadLevels(&why), nullptr);
  EXPECT_NE(why.find("destruction-01.json: cannot open"), std::string::npos) << why;
}

// A two-lane level with two targets, and what goes wrong when one piece of it is spoilt.
std::string Level(
    const std::string& publicCars = R"([{"afterTarget": 0, "delay": 1.5, "lane": 1}])",
    const std::string& extra = "") {
  // The extra text lands after publicCars and before the closing brace, so it has to bring its own
  // comma: Level("[]", R"(, "lanes": 1)") ends in "publicCars": [], "lanes": 1}.
  return R"({"format": 1, "name": "Test Road", "place": "bridge", "speed": 12, "lanes": 2,
             "seconds": 60, "targets": [{"lane": 0}, {"lane": 1}], "publicCars": )" +
         publicCars + extra + "}";
}

TEST(DestructionLevelFile, ASoundFileReads) {
  // The last argument is the number of targets the level must have, matching the two in Level().
  const auto r = ReadDestructionText(Level(), "t.json", 2);
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.level->place, levelfile::DestructionPlace::Bridge);
  EXPECT_EQ(r.level->lanes, 2);
  ASSERT_EQ(r.level->publicCars.size(), 1u);
  EXPECT_FLOAT_EQ(r.level->publicCars[0].delay, 1.5f);
  EXPECT_FLOAT_EQ(r.level->publicCars[0].ahead, 0.0f) << "ahead is optional";
}

struct Fault {
  // Becomes the test's name, so it has to be unique and made of letters, digits or underscores.
  const char* what;
  std::string text;
  const char* says;
};

class DestructionLevelFaults : public testing::TestWithParam<Fault> {};

TEST_P(DestructionLevelFaults, AreNamedByFileAndField) {
  const auto r = ReadDestructionText(GetParam().text, "destruction-04.json", 2);
  EXPECT_FALSE(r);
  // rfind from position 0 can match at the very start alone, so this tests for a prefix.
  EXPECT_EQ(r.error.rfind("destruction-04.json: ", 0), 0u) << r.error;
  EXPECT_NE(r.error.find(GetParam().says), std::string::npos) << r.error;
}

// The replace calls cut by length: 6 covers bridge, 13 covers the second target with its leading
// comma and space, and 11 the target alone. Should the wording in Level() change so that find
// misses, replace throws std::out_of_range. The lane fault puts a public car in lane 0, where
// target 0 drives; the sound file uses lane 1.
INSTANTIATE_TEST_SUITE_P(
    Table, DestructionLevelFaults,
    testing::Values(
        Fault{"NotJson", "{\"format\": 1,", "not valid JSON"},
        Fault{"GivenTwice", Level("[]", R"(, "lanes": 1)"), "lanes: given twice"},
        Fault{"UnknownField", Level("[]", R"(, "colour": "red")"), "colour: unknown field"},
        Fault{"Format", R"({"format": 2})", "format: this game reads format 1"},
        Fault{"Place", Level("[]", "").replace(Level("[]", "").find("bridge"), 6, "moon"),
              "place: unknown place \"moon\""},
        Fault{"TargetCount", Level("[]").replace(Level("[]").find(R"(, {"lane": 1})"), 13, ""),
              "targets: this level catches 2 target cars, the file has 1"},
        Fault{"TargetLane",
              Level("[]").replace(Level("[]").find(R"({"lane": 1})"), 11, R"({"lane": 2})"),
              "targets[1].lane: expected a whole number from 0 to 1"},
        Fault{"FollowsNoTarget", Level(R"([{"afterTarget": 2, "delay": 1, "lane": 1}])"),
              "publicCars[0].afterTarget"},
        Fault{"Delay", Level(R"([{"afterTarget": 0, "delay": 4, "lane": 1}])"),
              "publicCars[0].delay"},
        Fault{"DelayType", Level(R"([{"afterTarget": 0, "delay": "soon", "lane": 1}])"),
              "publicCars[0].delay: expected a number"},
        Fault{"Ahead", Level(R"([{"afterTarget": 0, "delay": 1, "ahead": 300, "lane": 1}])"),
              "publicCars[0].ahead"},
        Fault{"QueuesBehindTheCatch", Level(R"([{"afterTarget": 0, "delay": 1.5, "lane": 0}])"),
              "publicCars[0].lane: a public car following target 0 on a two-lane road must "
              "take the other lane"},
        Fault{"Missing", R"({"format": 1, "name": "x"})", "place: missing"}),
    [](const testing::TestParamInfo<Fault>& i) { return std::string(i.param.what); });

}  // namespace
