/*
 * Checks delayed and repeating calls, coroutines and fixed steps against game time, the clock that
 * Time::timeScale slows or stops. Most tests schedule work on the fixture's Caller, advance a
 * number of frames and count what ran; a frame without a given length is 1/60 s. FixedSteps
 * repeats one test over a table of frame lengths and speeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/SceneFixture.h"
#include "platform/core/Behaviour.h"

using namespace bl;

namespace {

class Caller : public Behaviour {
 public:
  // Keeps the game time of each call, so that tests can check the spacing as well as the number.
  void Ping() { pings.push_back(Time::time()); }
  void Pong() { ++pongs; }
  std::vector<double> pings;
  int pongs = 0;
};

class Scheduled : public test::SceneFixture {
 protected:
  Caller* c = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    Load("S", [&](Scene&) { c = &GameObject::Create("C")->AddComponent<Caller>(); });
  }
};

TEST_F(Scheduled, PositiveDelayWaitsWhileClockIsStopped) {
  Time::timeScale = 0.0f;
  c->Invoke(&Caller::Ping, 1.0f);
  Frames(600);
  EXPECT_TRUE(c->pings.empty());
  EXPECT_TRUE(c->IsInvoking(&Caller::Ping));
  Time::timeScale = 1.0f;
  // One frame more than the 60 that make 1 s, as a margin for rounding in the summed frame times.
  Frames(61);
  EXPECT_EQ(c->pings.size(), 1u);
}

TEST_F(Scheduled, ZeroDelayRunsInTheNextFrameEvenWithClockStopped) {
  Time::timeScale = 0.0f;
  c->Invoke(&Caller::Pong, 0.0f);
  EXPECT_EQ(c->pongs, 0) << "not inside the scheduling call";
  Frames(1);
  EXPECT_EQ(c->pongs, 1);
  Frames(5);
  EXPECT_EQ(c->pongs, 1);
}

TEST_F(Scheduled, SlowMotionStretchesDelaysInRealTime) {
  Time::timeScale = 0.3f;
  c->Invoke(&Caller::Pong, 1.0f);
  // 1 s of game time at speed 0.3 is 3.33 s of real time: 200 frames at 60 Hz.
  Frames(195);
  // 195 frames give 195 / 60 * 0.3 = 0.975 s of game time, just short of the delay; ten more bring
  // it to 1.025 s.
  EXPECT_EQ(c->pongs, 0);
  Frames(10);
  EXPECT_EQ(c->pongs, 1);
}

TEST_F(Scheduled, RepeatingCallsAndCancel) {
  c->InvokeRepeating(&Caller::Ping, 0.5f, 0.25f);
  Frames(60);  // 1 s: calls at 0.5, 0.75, 1.0
  ASSERT_EQ(c->pings.size(), 3u);
  // Calls run only when a frame does, so a due time can be off by up to one frame.
  EXPECT_NEAR(c->pings[0], 0.5, 1.0 / 60);
  EXPECT_NEAR(c->pings[1] - c->pings[0], 0.25, 1.0 / 60);
  c->CancelInvoke(&Caller::Ping);
  EXPECT_FALSE(c->IsInvoking());
  Frames(60);
  EXPECT_EQ(c->pings.size(), 3u);
}

TEST_F(Scheduled, CancelOneOperationKeepsTheOthers) {
  c->Invoke(&Caller::Ping, 0.1f);
  c->Invoke(&Caller::Pong, 0.1f);
  c->CancelInvoke(&Caller::Ping);
  Frames(10);
  EXPECT_TRUE(c->pings.empty());
  EXPECT_EQ(c->pongs, 1);
}

TEST_F(Scheduled, CallsRunWhileInactiveAndAreDroppedWithTheObject) {
  c->Invoke(&Caller::Pong, 0.1f);
  c->gameObject().SetActive(false);
  Frames(10);
  EXPECT_EQ(c->pongs, 1);
  c->Invoke(&Caller::Pong, 0.1f);
  Destroy(&c->gameObject());
  Frames(10);  // would crash under the sanitizer if the call outlived its object
  // The component went with its object, so this check asks the Scheduler and no longer touches c.
  EXPECT_EQ(Scheduler::pendingCount(), 0u);
}

TEST_F(Scheduled, CallsComeInOrderOfDueTime) {
  std::vector<int> order;
  struct Two : Behaviour {
    std::vector<int>* out;
    void A() { out->push_back(1); }
    void B() { out->push_back(2); }
  };
  Two* t = &GameObject::Create("T")->AddComponent<Two>();
  t->out = &order;
  // Scheduled first but due last. The two calls due at 0.1 s keep the order they were scheduled
  // in, A then B, which gives 1, 2, 2.
  t->Invoke(&Two::B, 0.2f);
  t->Invoke(&Two::A, 0.1f);
  t->Invoke(&Two::B, 0.1f);
  Frames(20);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

// Has no end of its own, so its owner must stop it. It counts before it waits: 1 on starting, then
// one more for each frame. The int must outlive the routine.
Routine CountFrames(int* n) {
  for (;;) {
    ++*n;
    co_await NextFrame{};
  }
}

TEST_F(Scheduled, RoutineWaitsOneFrameAtATimeAndStopsWithItsOwner) {
  int n = 0;
  c->StartCoroutine(CountFrames(&n));
  EXPECT_EQ(n, 1) << "runs at once up to its first wait";
  Frames(3);
  EXPECT_EQ(n, 4);
  c->StopAllCoroutines();
  Frames(3);
  EXPECT_EQ(n, 4);
}

Routine AfterSeconds(int* n) {
  co_await WaitForSeconds{1.0f};
  ++*n;
}

TEST_F(Scheduled, RoutineSecondsAreGameTime) {
  int n = 0;
  c->StartCoroutine(AfterSeconds(&n));
  Time::timeScale = 0.0f;
  Frames(120);
  EXPECT_EQ(n, 0);
  Time::timeScale = 1.0f;
  Frames(61);
  EXPECT_EQ(n, 1);
}

// The expected count is frames * dt * scale / 0.02 in whole steps: 200 frames of 1/60 s at speed
// 0.3 are 1 s, hence 50. A very long frame is cut to 1/3 s first, which holds 16 whole steps.
struct StepCase {
  float dt;
  float scale;
  int frames;
  int expectedSteps;
};

class FixedSteps : public test::SceneFixture, public testing::WithParamInterface<StepCase> {};

class StepCounter : public Behaviour {
 public:
  void FixedUpdate() override {
    ++steps;
    // Inside FixedUpdate the delta is the fixed step, whatever the frame length or time scale.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
  }
  int steps = 0;
};

TEST_P(FixedSteps, StepsFollowGameTime) {
  const StepCase p = GetParam();
  StepCounter* s = nullptr;
  Load("Fixed", [&](Scene&) { s = &GameObject::Create("S")->AddComponent<StepCounter>(); });
  Time::timeScale = p.scale;
  Frames(p.frames, p.dt);
  EXPECT_EQ(s->steps, p.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         testing::Values(StepCase{0.02f, 1.0f, 50, 50},      // one step a frame
                                         StepCase{1.0f / 60, 1.0f, 60, 50},  // 1 s at 60 Hz
                                         StepCase{0.05f, 1.0f, 20, 50},      // two or three a frame
                                         StepCase{1.0f / 60, 0.3f, 200,
                                                  50},  // slow motion: 1 s of game time
                                         StepCase{1.0f / 60, 0.0f, 120, 0},  // stopped clock: none
                                         StepCase{5.0f, 1.0f, 1, 16}));  // a stall counts as 1/3 s

}  // namespace
