/*
 * Hands colliders straight to the handlers of level-ending components and then reads the outcome
 * from the controller, the result images, the dialogs and the follow camera. Finish volumes depend
 * on a checkpoint counter, so their table lists which counts finish the level. The other triggers
 * depend on a tag and a delay, so theirs is timed on both sides of that delay. The last test moves
 * a body through the level's own finish volume, so that the physics step makes the call.
 */
#include <functional>
#include <ostream>

#include "LevelFixture.h"
#include "camera/CameraDefault.h"
#include "content/scenes/LevelSceneTemplate.h"
#include "gameplay/ColliderForGameOver.h"
#include "gameplay/ColliderHandler.h"
#include "gameplay/FailScript3.h"
#include "gameplay/GameFailedScript2.h"
#include "gameplay/Levelcomplete.h"
#include "gameplay/complete1.h"
#include "gameplay/complete10.h"
#include "gameplay/complete2.h"
#include "gameplay/complete3.h"
#include "gameplay/complete4.h"
#include "gameplay/complete5.h"
#include "gameplay/complete6.h"
#include "gameplay/complete7.h"
#include "gameplay/complete8.h"
#include "gameplay/complete9.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace gameplay_test {
namespace {

class EndTriggers : public LevelFixture {
 protected:
  // The base set-up has to come first, because it registers the scenes that StartLevel1 loads.
  void SetUp() override {
    LevelFixture::SetUp();
    StartLevel1();
  }
  // The counters are static members of ten separate classes. Setting them together lets a test
  // pick a count without knowing which class its finish volume reads.
  static void SetCheckpoints(int n) {
    complete1::chkpoint = complete2::chkpoint = complete3::chkpoint = complete4::chkpoint = n;
    complete5::chkpoint = complete6::chkpoint = complete7::chkpoint = complete8::chkpoint = n;
    complete9::chkpoint = complete10::chkpoint = n;
  }
  // Needs a loaded scene with a Main Camera that carries CameraDefault, since neither lookup is
  // checked for null.
  bool RigOn() {
    return bl::GameObject::Find("Main Camera")->GetComponent<CameraDefault>()->enabled();
  }
};

struct Threshold {
  const char* name;
  // Adds the component and returns it as its base type, which lets one test body drive ten
  // different classes.
  std::function<FinishVolume&(bl::GameObject&)> add;
  // Must hold seven characters, as the test indexes it with counts 0 to 6. "0011111" refuses the
  // bus at 0 and 1 and finishes at 2.
  const char* finishesAt;  // '1' where chkpoint = index finishes the level, for 0..6
};

std::ostream& operator<<(std::ostream& os, const Threshold& v) {
  return os << v.name;
}

template <class T>
std::function<FinishVolume&(bl::GameObject&)> Add() {
  // The return type is spelled out because a lambda would otherwise deduce a plain value and
  // return a copy instead of the component on the object.
  return [](bl::GameObject& o) -> FinishVolume& { return o.AddComponent<T>(); };
}

class FinishThresholds : public EndTriggers, public testing::WithParamInterface<Threshold> {};

TEST_P(FinishThresholds, TheBusFinishesOnlyWhenTheCheckpointTestPasses) {
  const Threshold& t = GetParam();
  FinishVolume& finish = t.add(*bl::GameObject::Create("Finish"));
  bl::Collider& bus = Body("Bus 1");
  bl::Collider& other = Body("Player");
  // The same volume meets rising counts, so a refusal must leave it able to finish later. For
  // complete5, "0000011", it refuses five times and finishes at 5.
  for (int n = 0; n <= 6; ++n) {
    SetCheckpoints(n);
    // The wrong tag goes first: once the bus has finished, endUnderway would be true whatever this
    // call did.
    finish.OnTriggerEnter(other);
    EXPECT_FALSE(Controller().endUnderway()) << "only the bus's tag counts";
    finish.OnTriggerEnter(bus);
    const bool expected = t.finishesAt[n] == '1';
    EXPECT_EQ(Controller().endUnderway(), expected) << t.name << " after " << n << " checkpoints";
    EXPECT_EQ(ImageOn("completeImg"), expected);
    EXPECT_EQ(RigOn(), !expected) << "the camera stops following at the finish";
    // With the end underway a further count could prove nothing, so entries after the first '1'
    // are not visited.
    if (expected) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FinishThresholds,
                         testing::Values(Threshold{"complete1", Add<complete1>(), "0111111"},
                                         Threshold{"complete2", Add<complete2>(), "0100000"},
                                         Threshold{"complete3", Add<complete3>(), "0100000"},
                                         Threshold{"complete4", Add<complete4>(), "0011111"},
                                         Threshold{"complete5", Add<complete5>(), "0000011"},
                                         Threshold{"complete6", Add<complete6>(), "0000111"},
                                         Threshold{"complete7", Add<complete7>(), "1111111"},
                                         Threshold{"complete8", Add<complete8>(), "1111111"},
                                         Threshold{"complete9", Add<complete9>(), "1111111"},
                                         Threshold{"complete10", Add<complete10>(), "1111111"}),
                         [](const testing::TestParamInfo<Threshold>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(EndTriggers, ExactlyOneFinishRefusesTheBusAfterASecondCheckpoint) {
  auto& finish = bl::GameObject::Create("Finish")->AddComponent<complete2>();
  bl::Collider& bus = Body("Bus 1");
  SetCheckpoints(2);
  // Repeated entries must not add up to a finish. The 3 s that follow are longer than the 2.1 s in
  // which a real finish opens its dialog, so a closed dialog means refusal.
  for (int i = 0; i < 5; ++i) finish.OnTriggerEnter(bus);
  RunReal(3.0f);
  EXPECT_FALSE(Active("GameCompleteDialog"));
  EXPECT_TRUE(RigOn());
}

struct FailTrigger {
  const char* name;
  // Sets the trigger off with an object of this tag.
  std::function<void(bl::GameObject&, bl::Collider&)> enter;
  const char* tag;
  const char* wrongTag;
  // Seconds from the entry to the start of the end sequence; 0 means it is underway when the
  // handler returns.
  float delay;
  // Selects the expected image and dialog: the complete pair when true, the fail pair when false.
  bool completes;
};

std::ostream& operator<<(std::ostream& os, const FailTrigger& v) {
  return os << v.name;
}

template <class T>
std::function<void(bl::GameObject&, bl::Collider&)> Enters() {
  // No frame runs between adding the component and calling its handler.
  return [](bl::GameObject& o, bl::Collider& c) { o.AddComponent<T>().OnTriggerEnter(c); };
}

class FailTriggers : public EndTriggers, public testing::WithParamInterface<FailTrigger> {};

TEST_P(FailTriggers, TheirTagSetsTheEntryOffAfterTheirDelay) {
  const FailTrigger& t = GetParam();
  const std::string image = t.completes ? "completeImg" : "failImg";
  // The wrong tag gets a volume of its own, so the component tested afterwards starts with no
  // earlier entry.
  t.enter(*bl::GameObject::Create("WrongVolume"), Body(t.wrongTag));
  RunReal(t.delay + 0.5f);
  EXPECT_FALSE(Controller().endUnderway()) << "another tag does nothing";

  t.enter(*bl::GameObject::Create("Volume"), Body(t.tag));
  if (t.delay > 0.0f) {
    // Brackets the delay: 2.0 s is checked at 1.95 s and again at 2.05 s. A zero delay skips this,
    // as the first wait would be negative.
    RunReal(t.delay - 0.05f);
    EXPECT_FALSE(Controller().endUnderway()) << "not before the delay";
    RunReal(0.1f);
  }
  EXPECT_TRUE(Controller().endUnderway());
  EXPECT_TRUE(ImageOn(image));
  RunReal(2.1f);
  EXPECT_TRUE(Active(t.completes ? "GameCompleteDialog" : "GameFailDialog"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailTriggers,
    testing::Values(
        FailTrigger{"Levelcomplete", Enters<Levelcomplete>(), "Enemy", "Player", 0.1f, true},
        FailTrigger{"ColliderForGameOver", Enters<ColliderForGameOver>(), "Player", "Bus 1", 2.0f,
                    false},
        FailTrigger{"ColliderHandler", Enters<ColliderHandler>(), "Player", "Bus 1", 0.0f, false},
        FailTrigger{"GameFailedScript2", Enters<GameFailedScript2>(), "Bus 1", "Player", 0.0f,
                    false},
        FailTrigger{"FailScript3",
                    [](bl::GameObject& o, bl::Collider& c) {
                      // This component listens for a collision instead of a trigger, so the row
                      // fills in a hit by hand, with both the collider and its object.
                      bl::Collision hit;
                      hit.collider = &c;
                      hit.gameObject = &c.gameObject();
                      o.AddComponent<FailScript3>().OnCollisionEnter(hit);
                    },
                    "Player", "Bus 1", 0.0f, false}),
    [](const testing::TestParamInfo<FailTrigger>& i) { return std::string(i.param.name); });

// The entry alone commits the failure. Neither leaving nor switching the player off cancels the 2
// s wait, which the 2.1 s run outlasts.
TEST_F(EndTriggers, ColliderForGameOverFailsEvenIfThePlayerLeavesAtOnce) {
  auto& volume = bl::GameObject::Create("Volume")->AddComponent<ColliderForGameOver>();
  bl::Collider& player = Body("Player");
  volume.OnTriggerEnter(player);
  volume.OnTriggerExit(player);
  player.gameObject().SetActive(false);
  RunReal(2.1f);
  EXPECT_TRUE(ImageOn("failImg"));
}

// The real placeholder level and real physics: a body tagged as the bus driven through the
// finish volume completes the level.
TEST_F(EndTriggers, TheBusDrivenThroughTheFinishCompletesTheLevel) {
  bl::GameObject* bus = bl::GameObject::Create("TestBus");
  bus->setTag("Bus 1");
  // The box is 12 m long, which puts the nose 6 m ahead of the object's position.
  bus->AddComponent<bl::BoxCollider>().setSize({2.5f, 3.0f, 12.0f});
  // Kinematic, so the position set before a step is not altered by gravity or contacts.
  bus->AddComponent<bl::Rigidbody>().setIsKinematic(true);
  float z = scenes::kPlaceholderFinishDistance - 30.0f;
  bus->transform().setPosition({0.0f, 1.6f, z});
  Step(2);
  EXPECT_FALSE(Controller().endUnderway());
  // The bound ends the loop if the volume never reacts: 240 steps of 0.25 m carry the bus 60 m,
  // from 30 m before the finish distance to 30 m past it.
  for (int i = 0; i < 240 && !Controller().endUnderway(); ++i) {
    z += 0.25f;  // 15 m/s
    bus->transform().setPosition({0.0f, 1.6f, z});
    Step(1);
  }
  EXPECT_TRUE(Controller().endUnderway()) << "the bus reached z = " << z;
  // At 7.5 m short the nose is 1.5 m before the finish distance. The tolerance of 1.5 m equals six
  // steps of travel.
  EXPECT_NEAR(z, scenes::kPlaceholderFinishDistance - 7.5f, 1.5f)
      << "where its nose meets the volume";
  EXPECT_FALSE(RigOn());
  RunReal(2.1f);
  EXPECT_TRUE(Active("GameCompleteDialog"));
}

}  // namespace
}  // namespace gameplay_test
