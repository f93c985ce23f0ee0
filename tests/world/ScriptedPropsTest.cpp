/*
 * Exercises the small scripts behind level props: a train, crossing gates, blinking lamps, brake
 * lights, a bell, a slowed animation and a truck hitch. Each test builds the objects its script
 * needs inside a freshly loaded level, wires the script's public fields by hand, and steps one
 * frame so the script has started before its behaviour is judged. Trigger scripts are set off by
 * moving tagged bodies into a volume at the origin. Timed scripts are judged by stepping frames,
 * with the global time scale set to 0 where game time must be told apart from elapsed frames.
 */
#include <cmath>
#include <ostream>
#include <vector>

#include "WorldFixture.h"
#include "content/art/ClipNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Animator.h"
#include "world/AttachTruckscript.h"
#include "world/LightsHandler.h"
#include "world/MoveTrain.h"
#include "world/OpenBarrier.h"
#include "world/SoundScript.h"
#include "world/light12.h"
#include "world/testanimator.h"

namespace world_test {
namespace {

using bl::GameObject;

class ScriptedPropsTest : public WorldFixture {
 protected:
  // An animation that slides its object 100 m east over `seconds`, switched off until asked.
  static bl::Animator& Run(const std::string& name, float seconds = 10.0f, bool on = false) {
    // The default 10 s run moves at 10 m/s, so positions in the tests can be read as seconds of
    // animation played.
    GameObject* o = GameObject::Create(name);
    auto& anim = o->AddComponent<bl::Animator>();
    bl::Animator::State run;
    run.name = "run";
    run.duration = seconds;
    run.tracks.push_back({nullptr, {bl::Pose{{100, 0, 0}}}, true, false, false});
    anim.states.push_back(run);
    anim.setEnabled(on);
    return anim;
  }
  static bl::AudioSource& Sound(const std::string& name, bool on) {
    GameObject* o = GameObject::Create(name);
    auto& s = o->AddComponent<bl::AudioSource>(art::clips::kTrain, true, true);
    s.setEnabled(on);
    return s;
  }
  // Drives a body into the volume at the origin from 20 m south, and out again.
  void DriveIn(GameObject* body) {
    body->transform().setPosition({0, 1.5f, 0});
    Step(2);
  }
  // At z = -20 a 4 m long body ends at -18, well clear of the deepest volume used here, which
  // reaches to -3. A body must leave this way before DriveIn can count as a new entry.
  void DriveOut(GameObject* body) {
    body->transform().setPosition({0, 1.5f, -20});
    Step(2);
  }
};

TEST_F(ScriptedPropsTest, TheTrainStartsForThePlayerOnceAndASecondEntryChangesNothing) {
  bl::Animator& train = Run("train");
  bl::AudioSource& sound = Sound("trainSound", false);
  auto& move = Volume("TrainTrigger", {0, 1.5f, 0}, {10, 4, 4})->AddComponent<MoveTrain>();
  move.train = &train;
  move.trainSound = &sound;
  GameObject* bus = Body("Bus", "Bus 1", {0, 1.5f, -20});
  GameObject* player = Body("PlayerCollider", "Player", {0, 1.5f, -20});
  Step(1);

  // The bus goes first, while the train is still off, so a script that ignored the tag would be
  // caught here. It then stays inside the volume, and the player's entry has to be noticed on its
  // own.
  DriveIn(bus);
  EXPECT_FALSE(train.enabled()) << "only the player's collider calls the train";
  EXPECT_FALSE(sound.enabled());

  DriveIn(player);
  EXPECT_TRUE(train.enabled());
  EXPECT_TRUE(sound.enabled());
  EXPECT_TRUE(sound.isPlaying());
  // Two seconds at 10 m/s is about 20 m, which leaves a wide margin over the 10 m asked for.
  Seconds(2.0f);
  const float x = train.transform().position().x;
  EXPECT_GT(x, 10.0f) << "the train is on its way";

  // Only a few frames pass between here and the last check. A run restarted by the second entry
  // would be back near 0, far below x, so a larger position proves that it carried on.
  DriveOut(player);
  DriveIn(player);
  Step(1);
  EXPECT_TRUE(train.enabled());
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_GT(train.transform().position().x, x) << "the run goes on; it did not start again";
}

TEST_F(ScriptedPropsTest, OpeningTheGatesSilencesTheTrainThreeSecondsLaterEvenWhenCalledTwice) {
  bl::Animator& gate1 = Run("phatak1", 2.0f);
  bl::Animator& gate2 = Run("phatak2", 2.0f);
  bl::AudioSource& sound = Sound("trainSound", true);
  auto& barrier = GameObject::Create("Crossing")->AddComponent<OpenBarrier>();
  barrier.phatak1 = &gate1;
  barrier.phatak2 = &gate2;
  barrier.trainSound = &sound;
  Step(1);
  ASSERT_TRUE(sound.isPlaying());

  barrier.openGates();
  Step(1);
  EXPECT_TRUE(gate1.enabled());
  EXPECT_TRUE(gate2.enabled());
  // The second call comes about 1 s after the first, so its own three seconds end near 4 s. The
  // checks at 2.8 s and 3.2 s bracket the first deadline and show that the second call did not
  // postpone it.
  Seconds(1.0f);
  barrier.openGates();  // a second binding fires a second later
  Seconds(1.8f);
  EXPECT_TRUE(sound.enabled()) << "2.8 s after the first call";
  Seconds(0.4f);
  EXPECT_FALSE(sound.enabled()) << "3.2 s after the first call";
  EXPECT_FALSE(sound.isPlaying());
  // This brings the clock to about 4.4 s, past the end of the second call's delay.
  Seconds(1.2f);
  EXPECT_FALSE(sound.enabled()) << "the second switch-off leaves it off";

  // The delay is game time: with the clock stopped the sound waits.
  sound.setEnabled(true);
  barrier.openGates();
  bl::Time::timeScale = 0.0f;
  // Five seconds' worth of frames is longer than the three-second delay, so a timer that ignored
  // the time scale would have silenced the sound by now.
  Seconds(5.0f);
  EXPECT_TRUE(sound.enabled());
  // The time scale is global, so it has to go back to 1 before the remaining delay can run out.
  bl::Time::timeScale = 1.0f;
  Seconds(3.1f);
  EXPECT_FALSE(sound.enabled());
}

TEST_F(ScriptedPropsTest, BlinkingLampsStartWithTheFirstAndTakeTurnsOnTheGameClock) {
  auto& lamps = GameObject::Create("Lamps")->AddComponent<light12>();
  lamps.l1 = GameObject::Create("l1", &lamps.gameObject());
  lamps.l2 = GameObject::Create("l2", &lamps.gameObject());
  lamps.l1->SetActive(false);  // as the scene left them: the first frame decides
  Step(1);
  EXPECT_TRUE(lamps.l1->activeSelf()) << "l1 is shown in the first frame";
  EXPECT_FALSE(lamps.l2->activeSelf());

  // Game-time moments at which the lit lamp changes, over eight turns with a pause between.
  std::vector<double> switches;
  // Holds the last seen state of l1. It starts true because l1 was just found lit, and it is
  // captured by reference so that the second watch carries on from the first.
  bool first = true;
  auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(1);
      EXPECT_NE(lamps.l1->activeSelf(), lamps.l2->activeSelf()) << "exactly one lamp is lit";
      if (lamps.l1->activeSelf() != first) {
        first = lamps.l1->activeSelf();
        switches.push_back(bl::Time::time());
      }
    }
  };
  // With a 1.54 s cycle a turn is 0.77 s. If a frame is 1/60 s, as the tolerances assume, two
  // watches of 200 frames cover about 6.7 s, enough for the eight switches required below.
  watch(200);
  bl::Time::timeScale = 0.0f;
  const bool lit = lamps.l1->activeSelf();
  Seconds(3.0f);
  EXPECT_EQ(lamps.l1->activeSelf(), lit) << "the pause holds the lamp that was lit";
  bl::Time::timeScale = 1.0f;
  watch(200);
  ASSERT_GE(switches.size(), 8u);
  // A switch is seen only at the end of a frame, so one gap can be off by a frame; the tolerance
  // is one and a half. The gap that spans the pause must fit too, since switches are stamped in
  // game time.
  for (size_t i = 1; i < switches.size(); ++i)
    EXPECT_NEAR(switches[i] - switches[i - 1], light12::kTurn, 1.5 / 60.0) << "turn " << i;
  EXPECT_NEAR(switches[2] - switches[0], 1.54, 1.5 / 60.0) << "a full cycle";
  // Late turns do not add up: over the whole run the lamps keep the 1.54 s cycle.
  const double cycles = static_cast<double>(switches.size() - 1) / 2.0;
  // Dividing by the cycle count allows about one frame of error over the whole run, not per turn.
  // Eight switches make 3.5 cycles and a tolerance near 0.005 s, so a timer that rounded each turn
  // up to a full frame would fail.
  EXPECT_NEAR((switches.back() - switches.front()) / cycles, 1.54, 1.0 / 60.0 / cycles);
}

struct FlagCase {
  bool isbreak, isRace, shownBefore, shownAfter;
};
// GoogleTest calls this to describe the parameter when a case fails. It finds the function by
// argument type, so it must stay in the same namespace as FlagCase.
void PrintTo(const FlagCase& c, std::ostream* os) {
  *os << "isbreak " << c.isbreak << ", isRace " << c.isRace << ", shown before " << c.shownBefore;
}

class FlagLights : public ScriptedPropsTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(FlagLights, TheFlagsShowOrHideBothLamps) {
  auto& lights = GameObject::Create("BrakeLights")->AddComponent<LightsHandler>();
  lights.leftLight = GameObject::Create("left", &lights.gameObject());
  lights.rightLight = GameObject::Create("right", &lights.gameObject());
  // Both flags are set before the first frame so that the start-up reset has something to clear.
  lights.isbreak = lights.isRace = true;
  Step(1);
  EXPECT_FALSE(lights.isbreak) << "the flags start false whatever the scene set";
  EXPECT_FALSE(lights.isRace);

  const FlagCase c = GetParam();
  // The lamps and flags are set only after start-up, which would otherwise wipe the flags of the
  // case under test.
  lights.leftLight->SetActive(c.shownBefore);
  lights.rightLight->SetActive(c.shownBefore);
  lights.isbreak = c.isbreak;
  lights.isRace = c.isRace;
  Step(3);
  EXPECT_EQ(lights.leftLight->activeSelf(), c.shownAfter);
  EXPECT_EQ(lights.rightLight->activeSelf(), c.shownAfter);
}

// With neither flag the lamps keep the state they had, isbreak alone shows them, and isRace hides
// them even when isbreak is set too.
INSTANTIATE_TEST_SUITE_P(
    Table, FlagLights,
    testing::Values(FlagCase{false, false, true, true}, FlagCase{false, false, false, false},
                    FlagCase{true, false, false, true}, FlagCase{true, false, true, true},
                    FlagCase{false, true, true, false}, FlagCase{true, true, true, false},
                    FlagCase{true, true, false, false}));

TEST_F(ScriptedPropsTest, TheBellRingsForTheBusAndNotForThePlayerCollider) {
  GameObject* bell = GameObject::Create("buttonclick1");
  auto& sound = bell->AddComponent<bl::AudioSource>(art::clips::kClick, false, false);
  // Unlike MoveTrain, the script is handed no reference to the sound it has to play.
  Volume("Bell", {0, 1.5f, 0}, {6, 4, 4})->AddComponent<SoundScript>();
  GameObject* player = Body("PlayerCollider", "Player", {0, 1.5f, -20});
  GameObject* bus = Body("Bus", "Bus 1", {0, 1.5f, -20});
  Step(1);
  DriveIn(player);
  EXPECT_FALSE(sound.isPlaying());
  DriveIn(bus);
  EXPECT_TRUE(sound.isPlaying());
}

TEST_F(ScriptedPropsTest, TheSlowedAnimationPlaysAtFifteenHundredths) {
  bl::Animator& flag = Run("Flag", 10.0f, true);
  // The script goes on the animator's own object and is given no reference to it.
  flag.gameObject().AddComponent<testanimator>();
  Step(1);
  EXPECT_FLOAT_EQ(flag.speed, 0.15f);
  Seconds(10.0f);
  // 10 s at 0.15 is 1.5 s of a 10 s run: 15 m of the 100.
  EXPECT_NEAR(flag.transform().position().x, 15.0f, 1.0f);
}

TEST_F(ScriptedPropsTest, HitchingHoldsTheMockUpUntilOkThenSwapsInTheRealTruckInOrder) {
  GameObject* point = Volume("HitchPoint", {0, 1.5f, 0}, {6, 4, 6});
  auto& hitch = point->AddComponent<AttachTruckscript>();
  // Apart from the dialogue, each object starts in the opposite state to the one expected after
  // OK, so no later check can pass by default.
  auto make = [](const char* name, bool on) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(on);
    return o;
  };
  hitch.truckAttachDialouge = make("truckAttachDialouge", false);
  hitch.camerabutton = make("camerabutton", false);
  hitch.faketrailor = make("faketrailor", true);
  hitch.originaltruck = make("originaltruck", false);
  hitch.mycamera = make("mycamera", false);
  hitch.faketruckcamera = make("faketruckcamera", true);
  hitch.mapcamera = make("mapcamera", false);
  GameObject* fake = Body("faketruck", "faketruck", {0, 1.5f, -20});
  hitch.faketruck = fake;
  auto* body = fake->GetComponent<bl::Rigidbody>();
  GameObject* player = Body("PlayerCollider", "Player", {0, 1.5f, -20});
  Step(1);

  DriveIn(player);
  EXPECT_FALSE(hitch.truckAttachDialouge->activeSelf()) << "only the mock-up is hitched";

  // Every entry before OK holds the mock-up and asks again.
  for (int entry = 0; entry < 2; ++entry) {
    // Both effects of an entry are undone first; otherwise the second pass would succeed on what
    // the first left behind.
    body->setIsKinematic(false);
    hitch.truckAttachDialouge->SetActive(false);
    DriveIn(fake);
    EXPECT_TRUE(body->isKinematic()) << "entry " << entry;
    EXPECT_TRUE(hitch.truckAttachDialouge->activeSelf()) << "entry " << entry;
    // Makes the body kinematic again even if the check above failed, so that moving it out stays
    // exact.
    body->setIsKinematic(true);
    DriveOut(fake);
  }

  // The last entry left the dialogue open, so finding it closed below is the work of this call.
  hitch.okbuttonclicked();
  EXPECT_TRUE(hitch.mycamera->activeSelf());
  EXPECT_FALSE(hitch.faketruckcamera->activeSelf());
  EXPECT_FALSE(hitch.truckAttachDialouge->activeSelf());
  EXPECT_TRUE(hitch.originaltruck->activeSelf());
  EXPECT_FALSE(fake->activeSelf());
  EXPECT_FALSE(hitch.faketrailor->activeSelf());
  EXPECT_TRUE(hitch.camerabutton->activeSelf());
  EXPECT_FALSE(point->activeSelf());
  EXPECT_TRUE(hitch.mapcamera->activeSelf()) << "the step after hiding its own object still ran";

  // Retired: nothing it does comes back.
  fake->SetActive(true);
  // OK hid the mock-up, so it is shown again and released. A hitch that was still live would then
  // visibly hold it and reopen the dialogue.
  body->setIsKinematic(false);
  DriveIn(fake);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(hitch.truckAttachDialouge->activeSelf());
}

}  // namespace
}  // namespace world_test
