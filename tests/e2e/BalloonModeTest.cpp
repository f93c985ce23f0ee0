/*
 * Plays balloon mode, where shots put balloons on an enemy until they lift him, and checks
 * winning, running out of time, continuing, replaying, missing and the controls. A test picks its
 * level through the settings, loads the scene, and then either lets the autopilot play or taps
 * buttons and feeds input itself. Results are read from the dialogs, the number of balloons and
 * the count of open levels in SettingsStore. BalloonControls adds input handling to each frame for
 * tests with keys and drags.
 */
#include <initializer_list>
#include <ostream>
#include <string>

#include "CareerFixture.h"
#include "content/autopilot/BalloonAutopilot.h"
#include "controls/FirstPersonFire.h"
#include "controls/FirstPersonLook.h"
#include "gameplay/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/services/RewardedVideo.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"
#include "world/Dummy.h"
#include "world/EnemyPatrol.h"
#include "world/flying.h"

namespace e2e {
namespace {

using bl::GameObject;
using bl::SettingsStore;

class BalloonMode : public CareerFixture {
 protected:
  void LoadBalloon(int level) {
    // The load call names only the scene, so mode and level have to be in the settings before it.
    SettingsStore::SetInt(keys::CurrentMode, 3);
    SettingsStore::SetInt(keys::CurrentLevelKey(3), level);
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("BalloonMode 2")) << bl::SceneManager::lastError();
    // Start runs in the first frame after a load, so one frame passes before the controller is
    // asked about its level.
    Step(1);
    ASSERT_TRUE(Controller().levelValid());
  }
  int OpenLevels() {
    return SettingsStore::GetInt(keys::TotalLevelsKey(3), keys::TotalLevelsDefault(3));
  }
  size_t Balloons() { return GameObject::FindObjectsOfType<flying>().size(); }
  // Plays the loaded level with the autopilot until a result dialog shows.
  float PlayToTheEnd() {
    // The limit leaves ten seconds beyond the level's clock, enough for a time-out and its end
    // sequence to show a dialog. Callers take a result that is not above 0 to mean that none
    // appeared.
    Autopilot(true);
    return RunUntil([&] { return Active("GameCompleteDialog") || Active("GameFailDialog"); },
                    Controller().LevelTime + 10.0f);
  }
};

struct LevelCase {
  int level;
};

// Lets Google Test print a failing parameter as "level 3" instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const LevelCase& c) {
  return os << "level " << c.level;
}

class EveryBalloonLevel : public BalloonMode, public testing::WithParamInterface<LevelCase> {};

TEST_P(EveryBalloonLevel, TheAutopilotFloatsTheEnemyAwayWithTimeToSpare) {
  const int level = GetParam().level;
  // The level is the highest open one, as it is when a player first reaches it.
  SettingsStore::SetInt(keys::TotalLevelsKey(3), level);
  LoadBalloon(level);
  // Levels count from 1, while the texts and the BLevels children count from 0: level 1 uses text
  // 0 and "BLevels:0".
  EXPECT_EQ(Controller().objective->text, Controller().objectivetextformode3[level - 1]);
  EXPECT_TRUE(Active("BLevels:" + std::to_string(level - 1)));
  EXPECT_TRUE(Active("handPNG"));

  float endedWith = -1.0f;
  Autopilot(true);
  const float took = RunUntil(
      [&] {
        // Keeps the clock reading from the first check that finds the end under way; -1 means not
        // yet, and later checks leave the value alone.
        if (endedWith < 0.0f && Controller().endUnderway()) endedWith = Controller().currentTime;
        return Active("GameCompleteDialog") || Active("GameFailDialog");
      },
      Controller().LevelTime + 10.0f);
  ASSERT_GT(took, 0.0f) << "no result dialog";
  ASSERT_TRUE(Active("GameCompleteDialog")) << "failed after " << took << " s";
  EXPECT_FALSE(Active("GameFailDialog"));
  EXPECT_FALSE(Active("handPNG")) << "the hint went when he first rose";
  const auto* trigger = GameObject::FindObjectOfType<FirstPersonFire>();
  const size_t balloons = Balloons();
  EXPECT_GE(balloons, 2u) << "one balloon cannot lift him";
  EXPECT_EQ(GameObject::FindObjectsOfType<Dummy>().size(), balloons);
  // Shots may miss, so there can be more shots than balloons but not fewer.
  EXPECT_GE(trigger->shots(), static_cast<int>(balloons));
  // Fair: a decent player has a good part of the clock in hand, yet the clock counts.
  const float spare = endedWith / Controller().LevelTime;
  // The clock counts down, so this is the share of time left: 30 s left of a 60 s limit would be
  // 0.5.
  EXPECT_GE(spare, 0.25f) << "ended with " << endedWith << " of " << Controller().LevelTime
                          << " s, " << trigger->shots() << " shots";
  EXPECT_LE(spare, 0.85f) << "ended with " << endedWith << " of " << Controller().LevelTime
                          << " s, " << trigger->shots() << " shots";
  // Holds for level 10 too, where the count becomes 11.
  EXPECT_EQ(OpenLevels(), level + 1) << "completing the highest open level opens the next";
  // The launcher level is played with the launcher, every other with the ray gun.
  EXPECT_EQ(Active("Launcher"), level == 7);
  EXPECT_EQ(Active("GunRig/fire"), level != 7);
}

INSTANTIATE_TEST_SUITE_P(BalloonLevels, EveryBalloonLevel,
                         testing::Values(LevelCase{1}, LevelCase{2}, LevelCase{3}, LevelCase{4},
                                         LevelCase{5}, LevelCase{6}, LevelCase{7}, LevelCase{8},
                                         LevelCase{9}, LevelCase{10}),
                         [](const testing::TestParamInfo<LevelCase>& i) {
                           // Test names may hold only letters, digits and underscores, so this
                           // gives "Level3" without the space that operator<< prints.
                           return "Level" + std::to_string(i.param.level);
                         });

TEST_F(BalloonMode, APlayerWhoNeverFiresFailsOnTheClock) {
  LoadBalloon(1);
  Seconds(0.5f);
  Tap("ObjectiveDialog/OkButtonClicked");
  const float limit = Controller().LevelTime;
  const float took = RunUntil([&] { return Active("GameFailDialog"); }, limit + 5.0f);
  // Timed from the tap that closes the objective dialog, since the clock does not run behind it.
  ASSERT_GT(took, 0.0f);
  // Two seconds of end sequence after the clock ran out.
  EXPECT_NEAR(took, limit + 2.0f, 0.6f);
  EXPECT_FALSE(Active("GameCompleteDialog"));
  EXPECT_EQ(Obj("GameFailDialog/Reason").GetComponent<bl::ui::Text>()->text, "Time is up.");
  EXPECT_EQ(Balloons(), 0u);
  // The hint goes only when the enemy first rises, and without a shot he never does.
  EXPECT_TRUE(Active("handPNG"));
  EXPECT_EQ(OpenLevels(), 1) << "a failed level opens nothing";
}

TEST_F(BalloonMode, AfterATimeOutTheContinueVideoGivesTimeEnoughToWin) {
  LoadBalloon(1);
  Seconds(0.5f);
  Tap("ObjectiveDialog/OkButtonClicked");
  ASSERT_GT(RunUntil([&] { return Active("GameFailDialog"); }, Controller().LevelTime + 5.0f),
            0.0f);
  Seconds(1.5f);  // the clock stops behind the dialog
  Tap("GameFailDialog/VideoButtonClicked");
  // Waits out the whole video plus a margin, so the reward has been given before the dialog is
  // checked.
  Seconds(bl::RewardedVideo::kSeconds + 0.2f);
  ASSERT_FALSE(Active("GameFailDialog"));
  EXPECT_TRUE(Active("Fire"));
  EXPECT_TRUE(Active("LookPad"));
  EXPECT_GT(Controller().currentTime, 45.0f);
  // Carries on in the same attempt: the level is not reloaded, and the autopilot takes over with
  // the time that the video gave.
  ASSERT_GT(PlayToTheEnd(), 0.0f);
  EXPECT_TRUE(Active("GameCompleteDialog"));
  EXPECT_EQ(OpenLevels(), 2);
}

TEST_F(BalloonMode, TheOpenLevelCountGoesToTwoAfterLevelOneAndNoFurtherOnAReplay) {
  // The later count of 2 proves something only if the test starts from 1.
  ASSERT_EQ(OpenLevels(), 1) << "a fresh installation has only level 1 open";
  LoadBalloon(1);
  ASSERT_GT(PlayToTheEnd(), 0.0f);
  ASSERT_TRUE(Active("GameCompleteDialog"));
  EXPECT_EQ(OpenLevels(), 2);
  // The complete dialog's retry plays level 1 again: the count stays.
  Seconds(1.5f);
  Tap("GameCompleteDialog/Restart");
  Step(2);
  ASSERT_TRUE(Active("ObjectiveDialog"));
  ASSERT_GT(PlayToTheEnd(), 0.0f);
  ASSERT_TRUE(Active("GameCompleteDialog"));
  EXPECT_EQ(OpenLevels(), 2);
}

TEST_F(BalloonMode, AShotThatMissesHimPlaysTheEmptySoundAndMakesNothing) {
  LoadBalloon(5);
  Seconds(0.5f);
  Tap("ObjectiveDialog/OkButtonClicked");
  Step(2);
  // Straight ahead, past the fence and the burglar, into the houses across the square.
  Tap("Fire");
  // Checked without a frame in between, so the sound must start within the tap itself.
  EXPECT_TRUE(Obj("emptysound").GetComponent<bl::AudioSource>()->isPlaying());
  EXPECT_FALSE(Obj("GunRig/Sound").GetComponent<bl::AudioSource>()->isPlaying());
  Step(2);
  EXPECT_EQ(Balloons(), 0u);
}

// Frames as the app runs them: this frame's input first.
class BalloonControls : public BalloonMode {
 protected:
  // The events are sent again in each of the n frames. To hold a key, send KeyDown with n = 1, run
  // frames without events, then send KeyUp.
  void Frames(int n, std::initializer_list<bl::InputEvent> events = {}) {
    for (int i = 0; i < n; ++i) {
      bl::Input::BeginFrame(kDt);
      for (const bl::InputEvent& e : events) bl::Input::Handle(e);
      Step(1);
    }
  }
  void TearDown() override {
    // Input state is shared between tests; a key or axis left held would carry over into the next
    // one.
    bl::Input::Reset();
    BalloonMode::TearDown();
  }
};

TEST_F(BalloonControls, DraggingTheScreenAndTheKeysTurnTheViewOnlyWhileTheLevelRuns) {
  LoadBalloon(1);
  bl::Input::SetAxisOverride("Horizontal", 1.0f);
  Frames(30);
  bl::Input::ClearAxisOverride("Horizontal");
  auto& head = Obj("Istpersonplayer/Main Camera").transform();
  const glm::vec3 ahead = head.forward();
  // Both vectors have length 1, so 0.999 allows a turn of about 2.5 degrees.
  EXPECT_GT(glm::dot(ahead, glm::vec3(0, 0, 1)), 0.999f) << "the objective holds the view";
  Tap("ObjectiveDialog/OkButtonClicked");
  Frames(60);  // the dialog has gone
  auto* look = GameObject::FindObjectOfType<FirstPersonLook>();
  ASSERT_NE(look, nullptr);
  const float yaw0 = look->yaw();

  // A finger on the open screen, dragged right and up.
  std::string why;
  GameObject& pad = Obj("LookPad");
  ASSERT_TRUE(bl::ui::UiAutomation::Press(pad, 1, &why)) << why;
  glm::vec2 at(0.0f);
  // Fills in the point of the pad that can be touched, from which the drag's end is measured.
  ASSERT_TRUE(bl::ui::UiAutomation::Reachable(pad, &at, &why)) << why;
  ASSERT_TRUE(bl::ui::UiAutomation::Drag(1, at + glm::vec2(200.0f, 100.0f), &why)) << why;
  Frames(1);
  // 200 units of drag turn the view by 16 degrees, 0.08 a unit, so the 100 units upwards give a
  // pitch of 8.
  EXPECT_NEAR(look->yaw(), yaw0 + 16.0f, 0.5f);
  EXPECT_NEAR(look->pitch(), 8.0f, 0.5f);
  EXPECT_GT(head.forward().x, 0.2f) << "turned right";
  EXPECT_GT(head.forward().y, 0.1f) << "looking up";
  // Lifting the finger where it was pressed turns the view back with it.
  ASSERT_TRUE(bl::ui::UiAutomation::Release(pad, 1, &why)) << why;
  EXPECT_NEAR(look->yaw(), yaw0, 0.01f);

  // The up key for two seconds: up to the limit and no further.
  Frames(1, {bl::InputEvent::KeyDown(bl::Key::Up)});
  // No KeyUp has come yet, so the key counts as held through all of these frames.
  Frames(120);
  Frames(1, {bl::InputEvent::KeyUp(bl::Key::Up)});
  EXPECT_FLOAT_EQ(look->pitch(), look->highestPitch);
  // The left key turns back left at a steady rate.
  const float yaw1 = look->yaw();
  Frames(1, {bl::InputEvent::KeyDown(bl::Key::Left)});
  Frames(60);
  Frames(1, {bl::InputEvent::KeyUp(bl::Key::Left)});
  // Yaw can wrap below 0 to just under 360. Turning left from 5 to 330 gives 5 - 330 + 360 = 35
  // degrees, not -325.
  EXPECT_GT(yaw1 - look->yaw() + (look->yaw() > yaw1 ? 360.0f : 0.0f), 30.0f);

  // Paused: the keys do nothing.
  Tap("PauseButtonClicked");
  Frames(2);
  const float yaw2 = look->yaw();
  bl::Input::SetAxisOverride("Horizontal", 1.0f);
  Frames(30);
  bl::Input::ClearAxisOverride("Horizontal");
  EXPECT_FLOAT_EQ(look->yaw(), yaw2);
}

TEST_F(BalloonControls, SpaceAndTheFireButtonShootOnlyWhileTheLevelRuns) {
  LoadBalloon(1);
  auto* trigger = GameObject::FindObjectOfType<FirstPersonFire>();
  ASSERT_NE(trigger, nullptr);
  Frames(1, {bl::InputEvent::KeyDown(bl::Key::Space)});
  Frames(1, {bl::InputEvent::KeyUp(bl::Key::Space)});
  EXPECT_EQ(trigger->shots(), 0) << "behind the objective dialog";
  EXPECT_FALSE(Active("Fire"));
  Tap("ObjectiveDialog/OkButtonClicked");
  Frames(2);
  // He stands straight ahead: Space puts a balloon on him.
  Frames(1, {bl::InputEvent::KeyDown(bl::Key::Space)});
  Frames(1, {bl::InputEvent::KeyUp(bl::Key::Space)});
  // One press is one shot, although the key spans two frames.
  EXPECT_EQ(trigger->shots(), 1);
  EXPECT_EQ(Balloons(), 1u);
  Tap("Fire");
  EXPECT_EQ(Balloons(), 2u);
  Tap("PauseButtonClicked");
  Frames(2);
  Frames(1, {bl::InputEvent::KeyDown(bl::Key::Space)});
  Frames(1, {bl::InputEvent::KeyUp(bl::Key::Space)});
  // Still the one shot from Space and the one from the Fire button.
  EXPECT_EQ(trigger->shots(), 2) << "paused";
  EXPECT_FALSE(Active("Fire"));
}

TEST_F(BalloonMode, AMovingEnemyWalksUntilTheBalloonsLiftHim) {
  LoadBalloon(4);
  auto* walk = GameObject::FindObjectOfType<EnemyPatrol>();
  ASSERT_NE(walk, nullptr);
  GameObject& enemy = walk->gameObject();
  const float x0 = enemy.transform().position().x;
  Seconds(3.0f);  // he walks while the objective is read
  // Level 4's enemy walks towards +x at first, and he does so without waiting for the objective
  // dialog to close.
  EXPECT_GT(enemy.transform().position().x, x0 + 2.0f);
  auto* legs = enemy.GetComponent<bl::Animator>();
  ASSERT_NE(legs, nullptr);
  EXPECT_EQ(legs->currentState(), "Walk");
  ASSERT_GT(PlayToTheEnd(), 0.0f);
  EXPECT_TRUE(walk->lifted());
  EXPECT_EQ(legs->currentState(), "Idle") << "no walking in mid-air";
  EXPECT_TRUE(Active("GameCompleteDialog"));
}

}  // namespace
}  // namespace e2e
