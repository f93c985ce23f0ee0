/*
 * Drives an Animator through short simulated runs and checks the pose it leaves on its object's
 * transform. The tests build states and transitions by hand, switch state with SetBool or Play,
 * advance a fixed number of frames, then read the transform and the current state. A state change
 * shows at once, before a frame runs, while poses move only as frames pass. The global time scale
 * is shared by the whole suite, so the fixture puts it back to 1 before and after each test.
 */
#include <gtest/gtest.h>

#include "common/SceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Animator.h"

using namespace bl;

namespace {

// A power of two has an exact float value, so a state of 0.25 s ends on frame 16 and not one frame
// early or late.
constexpr float kDt = 1.0f / 64.0f;  // sums to whole seconds exactly

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

Pose Scaled(float s) {
  Pose p;
  p.scale = glm::vec3(s);
  return p;
}

// Clearing the position and rotation flags keeps the track from writing those channels, so only
// scale changes. With a single key, the state tweens from the scale the object has on entry.
Animator::Track ScaleOnly(float s) {
  Animator::Track t;
  t.keys = {Scaled(s)};
  t.position = t.rotation = false;
  return t;
}

class AnimatorTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Time::timeScale = 1.0f;
    Load("Anim", [](Scene&) {});
  }
  // A test may end with the clock at zero, as the dialog one does, and that would freeze game-time
  // states in later tests.
  void TearDown() override {
    Time::timeScale = 1.0f;
    SceneFixture::TearDown();
  }
  // A dialog that scales in on "Show" and out on "Close", in real time.
  Animator& Dialog(GameObject*& o) {
    o = GameObject::Create("BuyDialog");
    // Starts at the scale that the Hidden state holds, so the first Show has a full 0 to 1 to
    // cover.
    o->transform().setLocalScale(glm::vec3(0.0f));
    auto& a = o->AddComponent<Animator>();
    // After the name and length come two flags: the first makes the state loop, the second makes
    // it run on real time. The second is what lets the dialog move at a time scale of 0.
    a.states = {{"Hidden", 0.25f, false, true, Animator::Ease::Linear, {ScaleOnly(0.0f)}},
                {"Shown", 0.25f, false, true, Animator::Ease::Linear, {ScaleOnly(1.0f)}}};
    // A transition names a parameter, the value that fires it, the state to enter and the state it
    // must start from. An empty last field lets it fire from whichever state is current.
    a.transitions = {{"Show", true, "Shown", ""}, {"Close", true, "Hidden", ""}};
    a.defaultState = "Hidden";
    return a;
  }
  // Rounds to the nearest whole frame: 0.125 s is 8 frames, while 0.2 s is 12.8 and becomes 13.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
};

TEST_F(AnimatorTest, DialogsScaleInOnShowAndOutOnCloseEvenWhileTheClockIsStopped) {
  GameObject* o = nullptr;
  Animator& a = Dialog(o);
  Time::timeScale = 0.0f;  // the game is held by the dialog
  a.SetBool("Show", true);
  // No transition waits for Close to be false, so this call leaves the state at Shown.
  a.SetBool("Close", false);
  EXPECT_EQ(a.currentState(), "Shown");
  Run(0.125f);
  EXPECT_NEAR(o->transform().localScale().x, 0.5f, 0.02f);
  // 24 frames make 0.375 s, past the 0.25 s length. The state holds its last key and its
  // normalized time stops at 1.
  Run(0.25f);
  ExpectNear(o->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(a.normalizedTime(), 1.0f);

  a.SetBool("Show", false);
  a.SetBool("Close", true);
  EXPECT_EQ(a.currentState(), "Hidden");
  Run(0.25f);
  ExpectNear(o->transform().localScale(), glm::vec3(0.0f));
  // Opened again the same way.
  a.SetBool("Show", true);
  a.SetBool("Close", false);
  EXPECT_EQ(a.currentState(), "Shown");
}

TEST_F(AnimatorTest, GameTimeStatesStopWithTheClockAndSpeedScalesThem) {
  GameObject* door = GameObject::Create("door");
  auto& a = door->AddComponent<Animator>();
  Pose open;
  open.eulerAngles = {0, 90, 0};
  open.position = {1, 0, 0};
  // Closed has no tracks and writes nothing, so the door stays where it is until Open is entered.
  a.states = {{"Closed", 0.0f, false, false, Animator::Ease::Linear, {}},
              {"Open", 1.0f, false, false, Animator::Ease::Linear, {{nullptr, {open}}}}};
  a.transitions = {{"open", true, "Open", ""}, {"close", true, "Closed", ""}};
  a.SetBool("open", true);
  Run(0.5f);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 45.0f, 0.5f);
  Time::timeScale = 0.0f;
  // 64 frames pass without any game time, so the angle must stay at the halfway 45 degrees.
  Run(1.0f);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 45.0f, 0.5f);
  Time::timeScale = 1.0f;
  a.speed = 0.5f;  // the rest (half the state) now takes a second
  // Half a second at half speed adds 0.25 of the state: 0.75 of 90 degrees is 67.5.
  Run(0.5f);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 67.5f, 0.5f);
  Run(0.5f);
  ExpectNear(door->transform().localPosition(), {1, 0, 0});
  EXPECT_EQ(a.normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, TheBusDoorSequenceOpensClosesAndOpensAgain) {
  // The bus stop sets "open" true; later "close" true then "open" false; the next stop
  // "close" false then "open" true.
  GameObject* door = GameObject::Create("door");
  auto& a = door->AddComponent<Animator>();
  Pose shut, open;
  open.position = {0.8f, 0, 0};
  a.states = {{"Shut", 0.5f, false, false, Animator::Ease::Smooth, {{nullptr, {shut}}}},
              {"Open", 0.5f, false, false, Animator::Ease::Smooth, {{nullptr, {open}}}}};
  a.transitions = {{"open", true, "Open", ""}, {"close", true, "Shut", ""}};
  struct Step {
    const char* param;
    bool value;
    const char* state;
    float x;
  };
  // The two false steps match no transition, so the door must stay shut through them. The last
  // step opens it again although "open" was true once before.
  const Step steps[] = {{"open", true, "Open", 0.8f},
                        {"close", true, "Shut", 0.0f},
                        {"open", false, "Shut", 0.0f},
                        {"close", false, "Shut", 0.0f},
                        {"open", true, "Open", 0.8f}};
  for (const Step& s : steps) {
    a.SetBool(s.param, s.value);
    // This is the full length of either state, so the eased motion has arrived at its key when x
    // is read.
    Run(0.5f);
    EXPECT_EQ(a.currentState(), s.state) << s.param << "=" << s.value;
    EXPECT_NEAR(door->transform().localPosition().x, s.x, 1e-3f) << s.param << "=" << s.value;
  }
}

TEST_F(AnimatorTest, ALoopingPathRunsAtEvenSpeedAndStartsOver) {
  GameObject* train = GameObject::Create("train");
  auto& a = train->AddComponent<Animator>();
  Pose p0, p1, p2;
  p1.position = {30, 0, 0};
  p2.position = {30, 0, 10};  // 40 m of track in 4 s: 10 m/s along both legs
  a.states = {{"Run", 4.0f, true, false, Animator::Ease::Linear, {{nullptr, {p0, p1, p2}}}}};
  a.setEnabled(false);  // switched on when the bus comes near
  // The second spent disabled must not count: the path starts from its first key once the animator
  // is enabled.
  Run(1.0f);
  ExpectNear(train->transform().localPosition(), {0, 0, 0});
  a.setEnabled(true);
  // 20 m along the 30 m leg. If keys shared the time equally, the train would already be at the
  // corner after 2 s.
  Run(2.0f);
  ExpectNear(train->transform().localPosition(), {20, 0, 0}, 0.01f);
  // 3.5 s is 35 m, which is 5 m past the corner on the second leg.
  Run(1.5f);
  ExpectNear(train->transform().localPosition(), {30, 0, 5}, 0.01f);
  Run(1.0f);  // 4.5 s: round again, half a second in
  ExpectNear(train->transform().localPosition(), {5, 0, 0}, 0.01f);
}

TEST_F(AnimatorTest, TransitionsHonourTheirStartingStateAndTracksCanDriveChildren) {
  GameObject* gun = GameObject::Create("gun");
  GameObject* barrel = GameObject::Create("barrel", gun);
  auto& a = gun->AddComponent<Animator>();
  Pose recoil;
  recoil.position = {0, 0, -0.3f};
  // This track moves the child, with the animator sitting on the parent. Rotation and scale are
  // switched off so the recoil only shifts the barrel.
  Animator::Track kick{&barrel->transform(), {recoil}};
  kick.rotation = kick.scale = false;
  a.states = {
      {"Idle", 0.1f, false, false, Animator::Ease::Linear, {{&barrel->transform(), {Pose{}}}}},
      {"Fire", 0.1f, false, false, Animator::Ease::Linear, {kick}}};
  // One parameter drives both directions. The last field ties each transition to its starting
  // state, so true acts only in Idle and false only in Fire.
  a.transitions = {{"Fire", true, "Fire", "Idle"}, {"Fire", false, "Idle", "Fire"}};
  a.SetBool("Fire", true);
  EXPECT_EQ(a.currentState(), "Fire");
  Run(0.125f);
  ExpectNear(barrel->transform().localPosition(), {0, 0, -0.3f});
  ExpectNear(gun->transform().localPosition(), {0, 0, 0});
  a.SetBool("Fire", false);
  EXPECT_EQ(a.currentState(), "Idle");
  Run(0.125f);
  ExpectNear(barrel->transform().localPosition(), {0, 0, 0});
}

TEST_F(AnimatorTest, ATransitionWithoutAParameterFollowsTheEndOfItsState) {
  GameObject* lamp = GameObject::Create("lamp");
  auto& a = lamp->AddComponent<Animator>();
  a.states = {{"Off", 0.0f, false, false, Animator::Ease::Linear, {ScaleOnly(1.0f)}},
              {"Flash", 0.25f, false, false, Animator::Ease::Linear, {ScaleOnly(2.0f)}}};
  // The empty parameter makes the second transition fire by itself when Flash has run its 0.25 s.
  a.transitions = {{"flash", true, "Flash", "Off"}, {"", true, "Off", "Flash"}};
  a.SetBool("flash", true);
  Run(0.125f);
  EXPECT_EQ(a.currentState(), "Flash");
  Run(0.125f);
  EXPECT_EQ(a.currentState(), "Off");
  // Off has zero length, so a single frame is enough to bring the scale to its key.
  Frames(1, kDt);
  ExpectNear(lamp->transform().localScale(), glm::vec3(1.0f));
  // Setting the parameter again to the value it has fires the transition again.
  a.SetBool("flash", true);
  EXPECT_EQ(a.currentState(), "Flash");
}

TEST_F(AnimatorTest, ATrackAimedOutsideTheAnimatorIsSkippedAndUnknownNamesChangeNothing) {
  GameObject* stranger = GameObject::Create("stranger");
  GameObject* o = GameObject::Create("animated");
  auto& a = o->AddComponent<Animator>();
  Pose far;
  far.position = {5, 5, 5};
  // The first track aims at an object outside the animator's hierarchy and must be skipped without
  // stopping the second, which moves the animator's own object.
  a.states = {{"Go",
               0.1f,
               false,
               false,
               Animator::Ease::Linear,
               {{&stranger->transform(), {far}}, {nullptr, {far}}}}};
  a.transitions = {{"go", true, "Nowhere", ""}};
  Run(0.2f);
  ExpectNear(stranger->transform().localPosition(), {0, 0, 0});
  ExpectNear(o->transform().localPosition(), {5, 5, 5});
  // The transition fires but its target state does not exist, and Play gets an unknown name as
  // well. Both must leave Go current.
  a.SetBool("go", true);
  a.Play("Missing");
  EXPECT_EQ(a.currentState(), "Go");
}

TEST_F(AnimatorTest, ATweenTurnsTheShortWayToItsKey) {
  GameObject* gate = GameObject::Create("gate");
  gate->transform().setLocalEulerAngles({0, 0, 350});
  auto& a = gate->AddComponent<Animator>();
  Pose up;
  up.eulerAngles = {0, 0, 10};
  // The gate starts at 350 and the key is 10, so the short way is 20 degrees and its middle is 0.
  // The long way would be at 180 by then.
  a.states = {{"Up", 1.0f, false, false, Animator::Ease::Linear, {{nullptr, {up}}}}};
  Run(0.5f);
  // Through 0, not back round through 180.
  const float z = gate->transform().localEulerAngles().z;
  // The middle may read as just above 0 or just below 360, so both sides are accepted.
  EXPECT_TRUE(z < 1.0f || z > 359.0f) << z;
}

}  // namespace
