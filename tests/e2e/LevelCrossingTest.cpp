/*
 * Takes a bus up to the railway crossing twice: once ramming the closed gates on the throttle,
 * once under the autopilot, which waits for the train. The fixture loads the level and keeps the
 * crossing it finds, and both tests measure the bus in that crossing's own frame, with the rails
 * at z = 0. The first test sets the bus down close to the gates, while the second drives the route
 * from its start so that the bus sets off the train on the way.
 */
#include <cmath>
#include <string>

#include "CareerFixture.h"
#include "content/levelfile/LevelFiles.h"
#include "gameplay/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MathUtil.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Animator.h"
#include "world/LevelCrossing.h"
#include "world/LightsHandler.h"
#include "world/MoveTrain.h"
#include "world/OpenBarrier.h"

namespace e2e {
namespace {

using bl::GameObject;

// Career level 4, "Crossing Lane": the route crosses a railway whose gates stay down until
// the train the bus calls has gone by.
class LevelCrossingRun : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    bl::SettingsStore::SetInt(keys::SelectedBus, 1);
    bl::SettingsStore::SetInt(keys::CurrentMode, 1);
    bl::SettingsStore::SetInt(keys::CurrentLevelKey(1), 4);
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level4")) << bl::SceneManager::lastError();
    Step(1);
    crossing_ = GameObject::FindObjectOfType<LevelCrossing>();
    ASSERT_NE(crossing_, nullptr) << "level 4 has its level crossing";
  }
  // The bus in the right-hand lane, `before` metres short of the rails, facing them.
  void PutBusBefore(float before) {
    // The lane offset and distance turn with the crossing, while the 1.15 m lift is added in world
    // space and so stays vertical. A call with 30 uses the local point (1.75, 0, -30), which
    // PastRails reads back as about -30.
    const bl::Transform& c = crossing_->transform();
    Bus().transform().setPosition(c.TransformPoint({1.75f, 0.0f, -before}) +
                                  glm::vec3(0, 1.15f, 0));
    Bus().transform().setRotation(c.rotation());
  }
  // How far the bus's middle is past the rails (negative: short of them).
  float PastRails() {
    return crossing_->transform().InverseTransformPoint(Bus().transform().position()).z;
  }
  LevelCrossing* crossing_ = nullptr;
};

TEST_F(LevelCrossingRun, DrivingThroughTheClosedGatesIsACrashThatFailsTheLevel) {
  Tap("OkButtonClicked");
  Tap("startEngin");
  PutBusBefore(30.0f);  // past the train's trigger: nothing calls it
  std::string why;
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("SetRaceInputdown"), 1, &why)) << why;
  // A crash is recognised by the clock running slower than normal. A result above zero means the
  // condition was met within the 15 s.
  const float crash = RunUntil([] { return bl::Time::timeScale < 1.0f; }, 15.0f);
  ASSERT_GT(crash, 0.0f) << "the bus reached the rails without a crash: " << PastRails();
  EXPECT_TRUE(crossing_->closed());
  EXPECT_LT(PastRails(), 3.0f) << "the crash comes at the gates";
  ASSERT_NE(crossing_->guard, nullptr);
  EXPECT_TRUE(crossing_->guard->transform().Find("PCamera")->gameObject().activeSelf())
      << "the crossing's crash camera shows it";
  EXPECT_GT(RunUntil([&] { return Active("GameFailDialog"); }, 15.0f), 0.0f);
  bl::ui::UiAutomation::Release(Obj("SetRaceInputdown"), 1, &why);
}

TEST_F(LevelCrossingRun, TheTrainTheBusCallsGoesByThenTheGatesOpenAndTheBusCrossesSafely) {
  auto* move = GameObject::FindObjectOfType<MoveTrain>();
  ASSERT_NE(move, nullptr);
  ASSERT_NE(crossing_->lamps, nullptr);
  EXPECT_FALSE(move->train->enabled()) << "the train waits";
  EXPECT_FALSE(crossing_->lamps->leftLight->activeSelf());

  Autopilot(true);
  const float called = RunUntil([&] { return move->train->enabled(); }, 90.0f);
  ASSERT_GT(called, 0.0f) << "the bus never called the train";
  // The bus must be more than 40 m short here, which is why the other test's start at 30 m calls
  // no train.
  EXPECT_LT(PastRails(), -40.0f) << "called well before the rails";
  EXPECT_TRUE(move->trainSound->enabled());
  Step(2);
  EXPECT_TRUE(crossing_->lamps->leftLight->activeSelf()) << "the warning lamps light";
  EXPECT_TRUE(crossing_->lamps->rightLight->activeSelf());

  // The autopilot waits at the gates; the bus never gets onto the rails while they are down.
  float closest = -1e9f;
  // Keeps the nearest approach, sampled only while the gates are closed, so driving on afterwards
  // does not count. Values are negative short of the rails: readings of -12 and then -7 leave -7,
  // which passes the -6 limit below.
  const float opened = RunUntil(
      [&] {
        if (crossing_->closed()) closest = std::max(closest, PastRails());
        return !crossing_->closed();
      },
      30.0f);
  ASSERT_GT(opened, 0.0f) << "the gates never opened";
  EXPECT_LT(closest, -6.0f) << "the bus kept off the rails while the gates were down";
  Step(2);
  EXPECT_FALSE(crossing_->lamps->leftLight->activeSelf()) << "the lamps go out";
  Seconds(2.5f);
  // The absolute value accepts a gate that swings to either side.
  EXPECT_NEAR(std::abs(crossing_->barrier->phatak1->transform().localEulerAngles().z), 80.0f, 1.0f)
      << "the gate is up";
  EXPECT_TRUE(move->trainSound->enabled()) << "the train is still heard 2.5 s later";
  // Brings the wait since the gates opened to just over 3.2 s, so the two sound checks bracket the
  // 3 s mark.
  Seconds(0.7f);
  EXPECT_FALSE(move->trainSound->enabled()) << "and silent 3 s after the gates opened";

  EXPECT_GT(RunUntil([&] { return PastRails() > 20.0f; }, 30.0f), 0.0f);
  EXPECT_EQ(bl::Time::timeScale, 1.0f) << "no crash on the way over";
  EXPECT_FALSE(Active("GameFailDialog"));
}

}  // namespace
}  // namespace e2e
