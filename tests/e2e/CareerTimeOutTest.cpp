/*
 * Lets the clock run out on every career level that has a file, and checks that the failed dialog
 * appears on time with the reason. Each case reads the limit from the level file itself, so the
 * expected time follows the data instead of a fixed number.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "content/levelfile/LevelFiles.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"

namespace e2e {
namespace {

// Levels without a file yield no case at all, so the Load in the test is expected to succeed for
// every number returned.
std::vector<int> LevelsWithFiles() {
  std::vector<int> out;
  for (int level = 1; level <= 10; ++level)
    if (std::filesystem::exists(std::filesystem::path(BUSLINE_ASSET_DIR) / "levels" /
                                levelfile::LevelFiles::CareerFile(level)))
      out.push_back(level);
  return out;
}

class ClockRunsOut : public CareerFixture, public testing::WithParamInterface<int> {};

// Nobody drives: the countdown from the level's file runs out and the level fails, saying why.
TEST_P(ClockRunsOut, FailsTheLevelWithTheReason) {
  const int level = GetParam();
  std::string why;
  const auto data = levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(level), &why);
  ASSERT_TRUE(data) << why;
  bl::SettingsStore::SetInt(keys::CurrentMode, 1);
  bl::SettingsStore::SetInt(keys::CurrentLevelKey(1), level);
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level" + std::to_string(level)))
      << bl::SceneManager::lastError();
  Step(1);
  Tap("OkButtonClicked");
  EXPECT_EQ(Controller().LevelTime, data->timeLimit);
  // Timing starts after the OK tap. A limit of 160 s should give about 162, and the search goes on
  // to 170; if no dialog shows, RunUntil returns -1 and the check below fails.
  const float t = RunUntil([&] { return Active("GameFailDialog"); }, data->timeLimit + 10.0f);
  // The failed dialog follows the end of the clock by two seconds.
  EXPECT_NEAR(t, data->timeLimit + 2.0f, 0.2f);
  EXPECT_FALSE(Active("GameCompleteDialog"));
  ASSERT_NE(Controller().FailReasonText, nullptr);
  EXPECT_NE(Controller().FailReasonText->text.find("Time is up"), std::string::npos)
      << Controller().FailReasonText->text;
}

INSTANTIATE_TEST_SUITE_P(EveryLevelFile, ClockRunsOut, testing::ValuesIn(LevelsWithFiles()),
                         [](const testing::TestParamInfo<int>& i) {
                           return "Level" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace e2e
