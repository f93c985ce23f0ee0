/*
 * Runs a set of traffic signals through their cycle and checks lamps, stop lines and the warning
 * for running a red light. The fixture builds four approaches in two groups and ties each stop
 * line to its signals by head index. Tests read the state through one helper, which also checks on
 * each reading that lamps and stop line agree. Time comes from the scaled clock, and an offset
 * moves the start to a chosen point of the cycle.
 */
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "world/JunctionSignals.h"
#include "world/StopLine.h"
#include "world/WorldFixture.h"

namespace world_test {
namespace {

using bl::GameObject;
using Aspect = JunctionSignals::Aspect;

class JunctionSignalsTest : public WorldFixture {
 protected:
  // A crossroads: two approaches in each of two groups, their stop lines at z = 0 across x.
  JunctionSignals& Signals() {
    GameObject* root = GameObject::Create("Signals");
    auto& s = root->AddComponent<JunctionSignals>();
    // Each group takes 10 + 3 + 2 = 15 s, so the whole cycle lasts 30 s.
    s.green = 10.0f;
    s.amber = 3.0f;
    s.clearance = 2.0f;
    for (int i = 0; i < 4; ++i) {
      JunctionSignals::Head h;
      // Integer division puts heads 0 and 1 in group 0, and heads 2 and 3 in group 1.
      h.group = i / 2;
      const std::string n = std::to_string(i);
      h.red = GameObject::Create("Red" + n, root);
      h.amber = GameObject::Create("Amber" + n, root);
      h.green = GameObject::Create("Green" + n, root);
      GameObject* line = Volume("StopLine" + n, {20.0f * static_cast<float>(i), 1.5f, 0.0f},
                                {4.0f, 3.0f, 0.5f}, root);
      h.stopLine = line->GetComponent<bl::Collider>();
      auto& watch = line->AddComponent<StopLine>();
      watch.signals = &s;
      // The index must match the head's place in `heads`, which holds because the heads are
      // appended in loop order.
      watch.head = i;
      s.heads.push_back(h);
    }
    GameObject* text = GameObject::Create("warning", root);
    s.warning = &text->AddComponent<bl::ui::Text>();
    return s;
  }
  // The active flags add up as 0 or 1, so a sum of 1 means exactly one lamp. A failed check is
  // recorded but does not stop the caller, which still gets an aspect back.
  static Aspect Shown(const JunctionSignals::Head& h) {
    EXPECT_EQ(h.red->activeSelf() + h.amber->activeSelf() + h.green->activeSelf(), 1)
        << "one lamp of a head is lit";
    EXPECT_EQ(h.stopLine->enabled(), !h.green->activeSelf()) << "the stop line is on unless green";
    return h.green->activeSelf() ? Aspect::Green
                                 : (h.amber->activeSelf() ? Aspect::Amber : Aspect::Red);
  }
};

TEST_F(JunctionSignalsTest, GroupsTakeTurnsWithAmberAndAllRedBetween) {
  JunctionSignals& s = Signals();
  Step(1);
  struct Change {
    double at;
    Aspect a, b;
  };
  std::vector<Change> changes;
  const double t0 = bl::Time::time();
  // 62 s at 60 frames a second cover two full cycles and the return to green at 60 s.
  for (int i = 0; i < 60 * 62; ++i) {
    const Aspect a = Shown(s.heads[0]), b = Shown(s.heads[2]);
    EXPECT_EQ(Shown(s.heads[1]), a) << "opposing approaches show the same";
    EXPECT_EQ(Shown(s.heads[3]), b);
    EXPECT_TRUE(a == Aspect::Red || b == Aspect::Red) << "never two groups moving at once";
    // Only changes are stored, so thousands of frames shrink to the 13 entries compared below.
    if (changes.empty() || changes.back().a != a || changes.back().b != b)
      changes.push_back({bl::Time::time() - t0, a, b});
    Step(1);
    // Stops at the first bad frame, as the same failure would otherwise repeat for each one after
    // it.
    if (testing::Test::HasFailure()) break;
  }
  const std::vector<Change> expected = {
      {0, Aspect::Green, Aspect::Red},  {10, Aspect::Amber, Aspect::Red},
      {13, Aspect::Red, Aspect::Red},   {15, Aspect::Red, Aspect::Green},
      {25, Aspect::Red, Aspect::Amber}, {28, Aspect::Red, Aspect::Red},
      {30, Aspect::Green, Aspect::Red}, {40, Aspect::Amber, Aspect::Red},
      {43, Aspect::Red, Aspect::Red},   {45, Aspect::Red, Aspect::Green},
      {55, Aspect::Red, Aspect::Amber}, {58, Aspect::Red, Aspect::Red},
      {60, Aspect::Green, Aspect::Red}};
  // The loop below indexes both lists, so a wrong count has to end the test here.
  ASSERT_EQ(changes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    // The tolerance is one and a half frames, 0.025 s.
    EXPECT_NEAR(changes[i].at, expected[i].at, 1.5 / 60.0);
    EXPECT_EQ(changes[i].a, expected[i].a);
    EXPECT_EQ(changes[i].b, expected[i].b);
  }
}

TEST_F(JunctionSignalsTest, ThePauseHoldsTheCycle) {
  JunctionSignals& s = Signals();
  s.offset = 8.0f;  // 2 s of green left
  Step(1);
  ASSERT_EQ(Shown(s.heads[0]), Aspect::Green);
  bl::Time::timeScale = 0.0f;
  Seconds(20.0f);
  EXPECT_EQ(Shown(s.heads[0]), Aspect::Green) << "still green after a long pause";
  bl::Time::timeScale = 1.0f;
  // 8 + 1.5 = 9.5 s is still green, and one more second passes the change at 10 s. Had the pause
  // counted, amber would have come long before.
  Seconds(1.5f);
  EXPECT_EQ(Shown(s.heads[0]), Aspect::Green);
  Seconds(1.0f);
  EXPECT_EQ(Shown(s.heads[0]), Aspect::Amber) << "the green's last 2 s ran after the pause";
}

TEST_F(JunctionSignalsTest, TheBusDrivingOverARedStopLineIsWarned) {
  struct Case {
    const char* what;
    float offset;  // s into the cycle when the bus drives in over approach 0's line
    bool warned;
  };
  // With green until 10 s and amber until 13 s, the third case starts only 0.2 s into red and is
  // let off, while 20 s is well inside the red that lasts until 30 s.
  for (const Case& c : {Case{"green", 2.0f, false}, Case{"amber", 11.0f, false},
                        Case{"red a moment ago", 13.2f, false}, Case{"red", 20.0f, true}}) {
    SCOPED_TRACE(c.what);
    JunctionSignals& s = Signals();
    s.offset = c.offset;
    GameObject* bus = Body("Bus", "Bus 1", {0, 1.5f, -6.0f});
    Step(2);
    EXPECT_FALSE(s.warning->gameObject().activeSelf());
    for (int i = 0; i < 30; ++i) {
      // Steps of 0.4 m are shorter than the line's 0.5 m depth, so the bus cannot jump over it.
      // The drive ends at z = 5.6 after half a second, too short for the amber case to turn red.
      bus->transform().setPosition({0, 1.5f, -6.0f + 0.4f * static_cast<float>(i)});
      Step(1);
    }
    EXPECT_EQ(s.redRuns(), c.warned ? 1 : 0);
    EXPECT_EQ(s.warning->gameObject().activeSelf(), c.warned);
    Seconds(JunctionSignals::kWarningTime + 0.1f);
    EXPECT_FALSE(s.warning->gameObject().activeSelf()) << "the warning goes after a while";
    bl::Destroy(bus);
    bl::Destroy(&s.gameObject());
    // A step after the removal clears the old bus and signals before the next case builds new ones
    // in the same place.
    Step(1);
  }
}

}  // namespace
}  // namespace world_test
