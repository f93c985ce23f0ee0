/*
 * Drives RewardedVideo through its static calls and checks when, and how often, the callback given
 * to Show is answered. The tests move time themselves with Tick, mostly through Frames, so the
 * five-second countdown needs no real waiting. Record appends every answer to answers_, which lets
 * a test compare the whole history and catch a second answer as well as a wrong one. The video's
 * state is static and outlives a test, so the fixture resets it before and after each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/services/RewardedVideo.h"

using namespace bl;

namespace {

class RewardedVideoTest : public ::testing::Test {
 protected:
  void SetUp() override { RewardedVideo::ResetForTests(); }
  void TearDown() override { RewardedVideo::ResetForTests(); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) RewardedVideo::Tick(dt);
  }
  // Answers the video gives, in order.
  std::vector<bool> answers_;
  // The callback holds the fixture's address, so it must not be called once the test object is
  // gone.
  std::function<void(bool)> Record() {
    return [this](bool watched) { answers_.push_back(watched); };
  }
};

TEST_F(RewardedVideoTest, WatchedToTheEndAfterFiveSecondsOfFrames) {
  ASSERT_TRUE(RewardedVideo::IsReady());
  RewardedVideo::Show(Record());
  EXPECT_TRUE(RewardedVideo::IsShowing());
  EXPECT_FALSE(RewardedVideo::IsReady()) << "one video at a time";
  EXPECT_FLOAT_EQ(RewardedVideo::SecondsLeft(), 5.0f);
  Frames(150);
  EXPECT_NEAR(RewardedVideo::SecondsLeft(), 2.5f, 1e-3f);
  // 150 + 149 = 299 frames are about 4.983 s, one frame short of the end.
  Frames(149);
  EXPECT_TRUE(answers_.empty()) << "not before 5 s";
  Frames(1);
  EXPECT_EQ(answers_, std::vector<bool>{true});
  EXPECT_FALSE(RewardedVideo::IsShowing());
  EXPECT_TRUE(RewardedVideo::IsReady());
  // Ten more seconds and a Close with nothing showing must not add a second answer.
  Frames(600);
  RewardedVideo::Close();
  EXPECT_EQ(answers_, std::vector<bool>{true}) << "answered exactly once";
}

TEST_F(RewardedVideoTest, ClosedEarlyIsNotWatched) {
  RewardedVideo::Show(Record());
  Frames(200);
  RewardedVideo::Close();
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_FALSE(RewardedVideo::IsShowing());
  // With the 200 frames before Close this makes about 6.67 s, so a countdown that survived Close
  // would answer here.
  Frames(200);
  EXPECT_EQ(answers_, std::vector<bool>{false});
}

TEST_F(RewardedVideoTest, NeverReadyShowsNothingAndNeverAnswers) {
  RewardedVideo::SetMode(AdMode::Never);
  EXPECT_FALSE(RewardedVideo::IsReady());
  RewardedVideo::Show(Record());
  EXPECT_FALSE(RewardedVideo::IsShowing());
  Frames(600);
  RewardedVideo::Close();
  EXPECT_TRUE(answers_.empty());
}

TEST_F(RewardedVideoTest, TheAnswerNeverComesFromInsideShow) {
  bool inShow = true;
  bool answeredInShow = false;
  // inShow is captured by reference and read when the answer comes, so the flag tells whether Show
  // had returned by then.
  RewardedVideo::Show([&](bool) { answeredInShow = inShow; });
  inShow = false;
  RewardedVideo::Tick(10.0f);  // one long frame ends it
  EXPECT_FALSE(answeredInShow);
  EXPECT_FALSE(RewardedVideo::IsShowing());
}

// The countdown runs on frame time, not the game clock; bad frame times do not end it.
TEST_F(RewardedVideoTest, OnlyPositiveFrameTimesCount) {
  RewardedVideo::Show(Record());
  // Subtracting a NaN would leave the countdown NaN for good, and subtracting minus infinity would
  // make it endless.
  for (const float dt : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                         -std::numeric_limits<float>::infinity()})
    RewardedVideo::Tick(dt);
  EXPECT_TRUE(answers_.empty());
  EXPECT_FLOAT_EQ(RewardedVideo::SecondsLeft(), 5.0f);
  EXPECT_FALSE(std::isnan(RewardedVideo::SecondsLeft()));
}

TEST_F(RewardedVideoTest, AnAnswerMayStartTheNextVideo) {
  int shown = 0;
  std::function<void(bool)> again = [&](bool watched) {
    answers_.push_back(watched);
    // The first answer makes shown 1 and starts another video; the second makes it 2 and stops the
    // chain.
    if (++shown < 2) RewardedVideo::Show(again);
  };
  RewardedVideo::Show(again);
  Frames(300);
  EXPECT_EQ(answers_, std::vector<bool>{true});
  EXPECT_TRUE(RewardedVideo::IsShowing()) << "the second video runs";
  // A full 5 s: the frame that ended the first video takes nothing from the second.
  EXPECT_FLOAT_EQ(RewardedVideo::SecondsLeft(), 5.0f);
  RewardedVideo::Close();
  EXPECT_EQ(answers_, (std::vector<bool>{true, false}));
}

}  // namespace
