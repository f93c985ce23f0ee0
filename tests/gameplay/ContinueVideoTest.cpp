#include "LevelFixture.h"
#include "controls/RsetScript.h"
#include "platform/ui/Button.h"

namespace gameplay_test {
namespace {

class ContinueVideo : public LevelFixture {
 protected:
  // Career level 1 failed by time-out: the failed dialog is up and the clock has stopped.
  void FailByTimeOut() {
    LoadLevel(1);
    Controller().currentTime = 0.2f;
    Tap("OkButtonClicked");
    RunReal(3.5f);
    ASSERT_TRUE(Active("GameFailDialog"));
    ASSERT_EQ(bl::Time::timeScale, 0.0f);
  }
};

TEST_F(ContinueVideo, WatchedToTheEndResumesWithFiftyMoreSeconds) {
  FailByTimeOut();
  const float left = Controller().currentTime;
  EXPECT_LE(left, 0.0f);
  Tap("VideoButtonClicked");
  EXPECT_TRUE(RsetScript::video) << "the bus goes back to its last checkpoint";
  EXPECT_TRUE(bl::RewardedVideo::IsShowing());
  Step(1);
  EXPECT_FALSE(RsetScript::video) << "the request lasts one frame";
  RunReal(bl::RewardedVideo::kSeconds + 0.1f);  // the video runs while the clock is stopped
  EXPECT_FALSE(bl::RewardedVideo::IsShowing());
  EXPECT_FALSE(Active("GameFailDialog"));
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
  EXPECT_TRUE(GameplayScript::isGameStarted);
  EXPECT_FALSE(GameplayScript::isGameComplete);
  EXPECT_TRUE(Active("LeftButton")) << "the controls of the stored scheme are back";
  EXPECT_FALSE(Active("Steering"));
  EXPECT_NEAR(Controller().currentTime, left + 50.0f - 0.1f, 0.03f);

  // About fifty seconds of play, then the level fails again.
  RunReal(49.0f);
  EXPECT_FALSE(Active("GameFailDialog"));
  RunReal(3.5f);
  EXPECT_TRUE(Active("GameFailDialog"));
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Fail).size(), 2u);
}

TEST_F(ContinueVideo, TriggerFailResumesWithTheTimeLeftPlusFifty) {
  LoadLevel(1);
  Tap("OkButtonClicked");
  Controller().currentTime = 30.0f;
  Controller().GameFailforAdsCalling();
  RunReal(3.5f);
  const float left = Controller().currentTime;
  EXPECT_NEAR(left, 30.0f - 3.0f, 0.1f) << "the countdown ran until the clock stopped";
  Tap("VideoButtonClicked");
  RunReal(bl::RewardedVideo::kSeconds + 0.1f);  // and 0.1 s of play after it
  EXPECT_NEAR(Controller().currentTime, left + 50.0f - 0.1f, 0.03f);
}

TEST_F(ContinueVideo, SkippedVideoLeavesTheLevelEnded) {
  FailByTimeOut();
  Tap("VideoButtonClicked");
  RunReal(2.0f);
  bl::RewardedVideo::Close();
  RunReal(1.0f);
  EXPECT_TRUE(Active("GameFailDialog"));
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
  EXPECT_TRUE(GameplayScript::isGameComplete);
  EXPECT_FALSE(RsetScript::video);
}

TEST_F(ContinueVideo, NoVideoReadyTheButtonLooksUnavailableAndDoesNothing) {
  bl::RewardedVideo::SetMode(bl::AdMode::Never);
  FailByTimeOut();
  const float left = Controller().currentTime;
  auto* button = Obj("GameFailDialog/VideoButtonClicked").GetComponent<bl::ui::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->interactable) << "drawn dimmed";
  std::string why;
  EXPECT_FALSE(bl::ui::UiAutomation::Tap(Obj("GameFailDialog/VideoButtonClicked"), &why));
  // Even called (a click that slipped through), it puts nothing back.
  Controller().VideoButtonClicked();
  EXPECT_FALSE(RsetScript::video);
  EXPECT_FALSE(bl::RewardedVideo::IsShowing());
  RunReal(6.0f);
  EXPECT_TRUE(Active("GameFailDialog"));
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
  EXPECT_FLOAT_EQ(Controller().currentTime, left);

  // A video that becomes ready lights the button up at once, with the clock still stopped.
  bl::RewardedVideo::SetMode(bl::AdMode::Ready);
  Step(1);
  EXPECT_TRUE(button->interactable);
  Tap("GameFailDialog/VideoButtonClicked");
  EXPECT_TRUE(RsetScript::video);
  EXPECT_TRUE(bl::RewardedVideo::IsShowing());
}

TEST_F(ContinueVideo, AnAnswerAfterTheLevelHasGoneIsDropped) {
  FailByTimeOut();
  Tap("VideoButtonClicked");
  ASSERT_TRUE(bl::RewardedVideo::IsShowing());
  bl::SceneManager::LoadSceneNow("MainMenu");
  RunReal(bl::RewardedVideo::kSeconds + 0.5f);  // the video ends with no level to resume
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "MainMenu");
  EXPECT_FALSE(bl::RewardedVideo::IsShowing());
}

}  // namespace
}  // namespace gameplay_test
