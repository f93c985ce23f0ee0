/*
 * Checks the destruction mode: the set-up of its levels, the timed release of the target cars
 * after OK, the freeze when the level fails and the hurdle flags. Enter stores the wanted level,
 * builds the scene and runs one frame; after that the tests read the controller and the cars under
 * its current level. A car counts as released once its object is active.
 */
#include "LevelFixture.h"
#include "ModeScenes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WheeledVehicle.h"
#include "world/HurdleAnim.h"

namespace gameplay_test {
namespace {

class Destruction : public LevelFixture {
 protected:
  ModeScene scene;
  void Enter(int level) {
    // Mode and level are stored before the scene loads, so that it comes up with the wanted level
    // as the current one.
    StoreLevel(2, level);
    Load("DestructionLevels", [&](bl::Scene&) { BuildDestruction(scene); });
    Step(1);
  }
  // The cars hang under the first child of the current level, so this may be called only after
  // Enter.
  bl::Transform& Cars() { return *Controller().CL->transform().GetChild(0); }
  int Released() {
    int n = 0;
    for (int i = 0; i < Cars().childCount(); ++i)
      n += Cars().GetChild(i)->gameObject().activeSelf();
    return n;
  }
};

struct Targets {
  int level;
  // The label at the start, as hits so far and hits needed. The second number is not the number of
  // cars: level 4 has four cars but shows 0/2.
  const char* count;
};

class DestructionSetUp : public Destruction, public testing::WithParamInterface<Targets> {};

TEST_P(DestructionSetUp, ActivatesTheLevelAndShowsItsTargetCount) {
  Enter(GetParam().level);
  GameplayScript& c = Controller();
  // Levels count from 1 and the vector from 0, so level 4 must be scene.levels[3].
  ASSERT_EQ(c.CL, scene.levels[static_cast<size_t>(GetParam().level - 1)]);
  EXPECT_TRUE(c.CL->activeSelf());
  for (auto* other : scene.levels) {
    if (other != c.CL) {
      EXPECT_FALSE(other->activeSelf());
    }
  }
  EXPECT_EQ(c.Levels.size(), 10u);
  EXPECT_EQ(TextOf("CountText"), GetParam().count);
  EXPECT_EQ(TextOf("LevelText"), "Level " + std::to_string(GetParam().level));
  EXPECT_EQ(c.TotalCars, Cars().childCount());
  EXPECT_EQ(c.currentcarindex, 0);
  EXPECT_EQ(GameplayScript::currentCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DestructionSetUp,
                         testing::Values(Targets{1, "0/1"}, Targets{3, "0/1"}, Targets{4, "0/2"},
                                         Targets{6, "0/3"}, Targets{8, "0/4"}, Targets{10, "0/4"}));

TEST_F(Destruction, CountStartsAtZeroEvenAfterAnEarlierLevel) {
  // The count is static and outlives a scene, so a value left by an earlier level has to be reset
  // by the set-up.
  GameplayScript::currentCount = 2;
  Enter(6);
  EXPECT_EQ(GameplayScript::currentCount, 0);
  EXPECT_EQ(GameplayScript::totalcount, 3);
}

TEST_F(Destruction, OkReleasesOneCarAtOnceThenOneEveryThreeToThreeAndAHalfSeconds) {
  Enter(4);  // four target cars
  ASSERT_EQ(Controller().TotalCars, 4);
  EXPECT_EQ(Released(), 0) << "no car before OK";
  RunReal(5.0f);
  EXPECT_EQ(Released(), 0);

  Tap("OkButtonClicked");
  EXPECT_EQ(Released(), 1) << "the first car goes in the same frame";
  double last = bl::Time::time();
  // Gaps are measured in game time from one release to the next. The 4 s limit ends the inner loop
  // when no car comes, and the checks then fail instead of the test hanging.
  for (int expected = 2; expected <= 4; ++expected) {
    while (Released() < expected && bl::Time::time() - last < 4.0) Step(1);
    const double gap = bl::Time::time() - last;
    EXPECT_EQ(Released(), expected);
    EXPECT_GE(gap, 3.0 - 1e-3);
    // A release is seen only after a whole frame, so one frame of 1/60 s is added to the longest
    // gap.
    EXPECT_LE(gap, 3.5 + 1.0 / 60 + 1e-3);
    last = bl::Time::time();
  }
  RunReal(5.0f);
  EXPECT_EQ(Released(), 4) << "all released, and no more calls";
  EXPECT_FALSE(Controller().IsInvoking(&GameplayScript::CarStarts));
}

TEST_F(Destruction, FailFreezesTheReleasedCars) {
  Enter(4);
  Tap("OkButtonClicked");
  // The second car leaves 3 to 3.5 s after OK and the third after 6 to 7 s, so 5 s falls between
  // them whatever the gaps are.
  RunReal(5.0f);  // the second car is out, the third not yet
  ASSERT_EQ(Released(), 2);
  bl::Transform& first = *Cars().GetChild(0);
  const glm::vec3 driven = first.position();
  EXPECT_GT(driven.z, 5.0f) << "the first car drives itself";

  Controller().GameFailforAdsCalling();
  // Covers all the cars, so the ones still waiting for release must be frozen too.
  for (int i = 0; i < Cars().childCount(); ++i) {
    bl::GameObject& car = Cars().GetChild(i)->gameObject();
    EXPECT_TRUE(car.GetComponent<bl::Rigidbody>()->isKinematic()) << "car " << i;
    EXPECT_FALSE(car.GetComponent<bl::AIDriver>()->enabled()) << "car " << i;
    EXPECT_FALSE(car.GetComponent<bl::WheeledVehicle>()->enabled()) << "car " << i;
  }
  const glm::vec3 stopped = first.position();
  // Short of the 3 s at which a failed level stops the clock, so the car stands still because it
  // is frozen and not because time is.
  RunReal(1.5f);
  EXPECT_LT(glm::distance(first.position(), stopped), 1e-3f) << "it stands where it was";
}

TEST_F(Destruction, CareerAndBalloonOkReleaseNoCar) {
  LoadLevel(1);
  Tap("OkButtonClicked");
  EXPECT_FALSE(Controller().IsInvoking(&GameplayScript::CarStarts));
  EXPECT_EQ(Controller().currentcarindex, 0);
}

TEST_F(Destruction, HurdleButtonsSetTheHurdleFlags) {
  Enter(1);
  // Each button sets both flags, so the last press wins and the two are not true together.
  Controller().HurdleBtnUp();
  EXPECT_TRUE(HurdleAnim::isup);
  EXPECT_FALSE(HurdleAnim::isdown);
  Controller().HurdleBtnDown();
  EXPECT_FALSE(HurdleAnim::isup);
  EXPECT_TRUE(HurdleAnim::isdown);
}

}  // namespace
}  // namespace gameplay_test
