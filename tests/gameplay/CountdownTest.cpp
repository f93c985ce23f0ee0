/*
 * Follows the countdown of career level 1: when it runs, how its label reads, how a pause holds it
 * and what reaching zero sets off. The set-up loads the level without pressing OK, so each test
 * decides when play begins. Tests write currentTime directly to get near the moment they check,
 * then let frames pass.
 */
#include "LevelFixture.h"
#include "gameplay/PauseMenuScript.h"

namespace gameplay_test {
namespace {

class Countdown : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    LoadLevel(1);
    initialText = TextOf("TimeText");
  }
  // The label as the scene set it, read before OK.
  std::string initialText;
};

TEST_F(Countdown, DoesNotRunBeforeOk) {
  const float start = Controller().currentTime;
  EXPECT_FLOAT_EQ(start, Controller().LevelTime);
  RunReal(5.0f);
  EXPECT_FLOAT_EQ(Controller().currentTime, start);
  EXPECT_EQ(TextOf("TimeText"), initialText) << "the label keeps its scene text";
  EXPECT_FALSE(GameplayScript::isGameStarted);
}

TEST_F(Countdown, NinetySecondLevelShowsMinutesAndSeconds) {
  Controller().LevelTime = 90.0f;
  Controller().currentTime = 90.0f;
  Tap("OkButtonClicked");
  Step(1);
  // One frame after 90 s the fraction is dropped, so 89.98 s reads as 1 minute 29. Seconds are
  // padded to two digits, minutes are not.
  EXPECT_EQ(TextOf("TimeText"), "1 : 29");
  RunReal(80.5f);  // 9.48 s left
  EXPECT_EQ(TextOf("TimeText"), "0 : 09");
}

TEST_F(Countdown, FrozenWhilePausedEvenAtZero) {
  Tap("OkButtonClicked");
  Step(1);
  Controller().currentTime = 20.0f;
  Tap("PauseButtonClicked");
  RunReal(60.0f);
  EXPECT_FLOAT_EQ(Controller().currentTime, 20.0f) << "paused: the countdown holds";
  Tap("ResumeButtonClicked");
  Step(2);
  // Just the two frames since the resume are taken off; the 60 s of pause cost nothing.
  EXPECT_NEAR(Controller().currentTime, 20.0f - 2 * kDt, 1e-4f);

  // At zero, a paused level does not fail either.
  Tap("PauseButtonClicked");
  Step(1);
  Controller().currentTime = 0.0f;
  PauseMenuScript::isGamePaused = true;
  bl::Time::timeScale = 1.0f;  // even with the clock running, the pause flag alone holds it
  RunReal(5.0f);
  EXPECT_FALSE(GameplayScript::isGameComplete);
  EXPECT_FALSE(Active("GameFailDialog"));
  EXPECT_FALSE(ImageOn("failImg"));
}

TEST_F(Countdown, ReachingZeroFailsOnceThenStopsTheClock) {
  Controller().currentTime = 0.5f;
  Tap("OkButtonClicked");
  RunReal(0.55f);
  EXPECT_LE(Controller().currentTime, 0.0f);
  EXPECT_TRUE(ImageOn("failImg"));
  EXPECT_TRUE(GameplayScript::isGameComplete) << "a time-out marks the level ended at once";
  // The fail came about 0.5 s in and this wait ends at 2.5 s, just short of the dialog, which is
  // due 2 s after the fail.
  RunReal(1.95f);
  EXPECT_FALSE(Active("GameFailDialog"));
  RunReal(0.1f);
  EXPECT_TRUE(Active("GameFailDialog"));
  RunReal(1.0f);
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
  RunReal(10.0f);
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Fail).size(), 1u) << "one fail, one result";
  EXPECT_TRUE(EventTexts(bl::ProgressionStatus::Complete).empty());
}

}  // namespace
}  // namespace gameplay_test
