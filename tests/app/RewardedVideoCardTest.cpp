/*
 * Tests the rewarded video card over a small game scene: leaving the scene, watching to the end
 * and closing early. The fixture starts a video with the clock stopped, and the tests advance
 * frames, counting 60 to the second, and look at the answer passed to the callback.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/SceneFixture.h"
#include "platform/app/RewardedVideoCard.h"
#include "platform/services/RewardedVideo.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAutomation.h"

using namespace bl;

namespace {

// Keeps the answer as an optional, so that "not answered yet" differs from "not watched". The game
// button fills the whole canvas, so a tap that got past the card would raise gameTaps.
class AdCard : public test::SceneFixture {
 protected:
  app::RewardedVideoCard card;
  std::optional<bool> watched;
  int gameTaps = 0;
  void SetUp() override {
    SceneFixture::SetUp();
    RewardedVideo::ResetForTests();
    RewardedVideo::SetMode(AdMode::Ready);
    ui::Canvas::SetScreenSize(1920, 1080);
    Engine::AddSystem(&card);
    Load("Game", [this](Scene&) {
      auto* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<ui::Canvas>();
      canvas->AddComponent<ui::RectTransform>().Stretch();
      auto* b = GameObject::Create("GameButton", canvas);
      b->AddComponent<ui::RectTransform>().Stretch();
      b->AddComponent<ui::Image>();
      b->AddComponent<ui::Button>().AddListener([this] { ++gameTaps; });
    });
    Time::timeScale = 0.0f;  // a failed level stops the clock before the video is offered
    RewardedVideo::Show([this](bool w) { watched = w; });
    Frames(1);
  }
  void TearDown() override {
    // The card is a member of the fixture, so the engine has to let go of it before the fixture is
    // destroyed.
    Engine::RemoveSystem(&card);
    RewardedVideo::ResetForTests();
    SceneFixture::TearDown();
  }
};

// Once the card followed into the next scene ("Reward in 5 s" over the main menu), answered a
// caller that had gone and left the clock at 0.
TEST_F(AdCard, LeavingTheSceneEndsTheVideoUnansweredAndRestartsTheClock) {
  // One second in, the video is still running when the scene changes.
  Frames(60);
  Load("Menu", [](Scene&) {});
  Frames(1);
  EXPECT_FALSE(RewardedVideo::IsShowing());
  EXPECT_EQ(GameObject::Find("RewardedVideoCard"), nullptr);
  EXPECT_EQ(Time::timeScale, 1.0f);
  // Six more seconds outlast the five of the video, so a card still counting would have answered
  // by now.
  Frames(60 * 6);
  EXPECT_FALSE(watched.has_value()) << "nobody is told";
  EXPECT_EQ(GameObject::Find("RewardedVideoCard"), nullptr);
  EXPECT_TRUE(RewardedVideo::IsReady()) << "the next scene may show one";
}

TEST_F(AdCard, CoversTheGameAndRunsOnUnscaledTime) {
  ASSERT_NE(GameObject::Find("RewardedVideoCard"), nullptr);
  std::string why;
  EXPECT_FALSE(ui::UiAutomation::Tap(*GameObject::FindPath("GameButton"), &why));
  EXPECT_EQ(gameTaps, 0) << "the card takes every tap";
  Frames(60 * 4);
  EXPECT_FALSE(watched.has_value());
  // With the frame from SetUp this makes 1 + 240 + 62 = 303 frames, just past the 300 of five
  // seconds. The game clock stands at 0 throughout, so the countdown cannot depend on it.
  Frames(60 + 2);
  ASSERT_TRUE(watched.has_value());
  EXPECT_TRUE(*watched);
  // The card's object gets two frames to disappear before the button beneath must take taps again.
  Frames(2);
  EXPECT_EQ(GameObject::Find("RewardedVideoCard"), nullptr);
  EXPECT_TRUE(ui::UiAutomation::Tap(*GameObject::FindPath("GameButton"), &why)) << why;
}

TEST_F(AdCard, ClosingEarlyReportsNotWatched) {
  Frames(60);
  std::string why;
  ASSERT_TRUE(ui::UiAutomation::Tap(*GameObject::FindPath("AdCloseButton"), &why)) << why;
  // The answer comes during the tap itself, with no frame run in between.
  ASSERT_TRUE(watched.has_value());
  EXPECT_FALSE(*watched);
  Frames(2);
  EXPECT_EQ(GameObject::Find("RewardedVideoCard"), nullptr);
}

}  // namespace
