/*
 * Follows the end of a level from what sets it off to the stopped clock. EndTimeline starts it
 * through the fail entry, the complete entry or one of two crash volumes, and checks when the
 * image, the wait picture, the dialog and the stop come. FirstEndWins makes a second end arrive
 * during the first and expects it to change nothing; the last test shows that a continue opens the
 * level to a new end. The sequence runs on game time while RunReal counts real seconds, so slow
 * motion stretches the waits.
 */
#include <functional>
#include <ostream>

#include "LevelFixture.h"
#include "gameplay/scriptcrash.h"
#include "gameplay/scriptcrash1.h"

namespace gameplay_test {
namespace {

// Objects a crash volume switches, each with its expected state after the crash.
struct CrashRig {
  bl::GameObject *soundMain, *soundcrash, *particles, *particles1, *pcamera, *mcamera, *off1, *off2;
};

class EndSequence : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    StartLevel1();
  }

  bl::GameObject* Made(const std::string& name, bool active) {
    bl::GameObject* o = bl::GameObject::Create(name);
    o->SetActive(active);
    return o;
  }
  // Each object starts in the opposite state to the one ExpectCrashScene wants, so an object that
  // the crash leaves alone fails the check.
  CrashRig MakeRig() {
    return {Made("soundMain", true),   Made("soundcrash", false), Made("particles", false),
            Made("particles1", false), Made("PCamera", false),    Made("MCamera", true),
            Made("off1", true),        Made("off2", true)};
  }
  // The player's buttons must go as well, though they belong to the controller and not to the rig.
  void ExpectCrashScene(const CrashRig& r) {
    EXPECT_FALSE(r.soundMain->activeSelf());
    EXPECT_TRUE(r.soundcrash->activeSelf());
    EXPECT_TRUE(r.particles->activeSelf());
    EXPECT_TRUE(r.particles1->activeSelf());
    EXPECT_TRUE(r.pcamera->activeSelf());
    EXPECT_FALSE(r.mcamera->activeSelf());
    EXPECT_FALSE(r.off1->activeSelf());
    EXPECT_FALSE(r.off2->activeSelf());
    for (bl::GameObject* b : Controller().GameButtons) EXPECT_FALSE(b->activeSelf()) << b->name();
  }
};

struct Timeline {
  const char* name;
  bool complete;           // which dialog and image
  // Zero when the entry is called directly. A crash waits 0.5 game seconds at speed 0.3, which is
  // about 1.67 real seconds.
  float entryRealSeconds;  // from the set-off to the end entry
  float clockSpeed;        // during the sequence
};

std::ostream& operator<<(std::ostream& os, const Timeline& v) {
  return os << v.name;
}

class EndTimeline : public EndSequence, public testing::WithParamInterface<Timeline> {
 protected:
  // Chooses the way in by the row's name. The last branch takes every name not matched before it,
  // so a new kind of row needs its own branch ahead of it.
  void SetOff() {
    const std::string which = GetParam().name;
    if (which == "fail entry") {
      Controller().GameFailforAdsCalling();
    } else if (which == "complete entry") {
      Controller().GameCompleteforAdsCalling();
    } else if (which == "scriptcrash") {
      // The rig must exist before WireCrashScene, which copies its pointers into the volume.
      rig = MakeRig();
      auto& crash = bl::GameObject::Create("Crash")->AddComponent<scriptcrash>();
      WireCrashScene(crash);
      crash.collidr = rig.off1;
      crash.collid1 = rig.off2;
      crash.OnTriggerEnter(Body("ground"));  // the wrong tag does nothing
      EXPECT_TRUE(rig.soundMain->activeSelf());
      crash.OnTriggerEnter(Body("Player"));
      // No frame has passed since the trigger, so the volume must switch everything within the
      // call itself.
      ExpectCrashScene(rig);
      EXPECT_FLOAT_EQ(bl::Time::timeScale, 0.3f);
    } else {
      rig = MakeRig();
      auto& crash = bl::GameObject::Create("Crash1")->AddComponent<scriptcrash1>();
      WireCrashScene(crash);
      crash.cube = rig.off1;
      crash.cube1 = rig.off2;
      crash.OnTriggerEnter(Body("Player"));  // the wrong tag does nothing
      EXPECT_TRUE(rig.soundMain->activeSelf());
      crash.OnTriggerEnter(Body("ground"));
      // This volume answers to the opposite tag from scriptcrash but must leave the same scene
      // behind.
      ExpectCrashScene(rig);
      EXPECT_FLOAT_EQ(bl::Time::timeScale, 0.3f);
    }
  }
  // Both crash volumes name the scene's objects alike; their blockers are set apart.
  template <class Crash>
  void WireCrashScene(Crash& crash) {
    crash.soundMain = rig.soundMain;
    crash.soundcrash = rig.soundcrash;
    crash.particles = rig.particles;
    crash.particles1 = rig.particles1;
    crash.PCamera = rig.pcamera;
    crash.MCamera = rig.mcamera;
  }
  CrashRig rig{};
};

TEST_P(EndTimeline, ImageWaitDialogAndClockStopComeOnTime) {
  const Timeline& t = GetParam();
  const std::string image = t.complete ? "completeImg" : "failImg";
  const std::string dialog = t.complete ? "GameCompleteDialog" : "GameFailDialog";
  const std::string sound = t.complete ? "LevelCompleteSound" : "LevelFailSound";
  const auto status = t.complete ? bl::ProgressionStatus::Complete : bl::ProgressionStatus::Fail;
  // At speed 0.3 one game second lasts about 3.33 real seconds; at speed 1 the two are equal.
  const float gameSecond = 1.0f / t.clockSpeed;  // real seconds per game second
  // Every change is checked this long before and after it is due, in real seconds, which leaves
  // room for whole frames.
  const float margin = 0.1f;

  SetOff();
  // The crash scene runs half a game second in slow motion before the end entry.
  if (t.entryRealSeconds > 0.0f) {
    // Stops just before the entry is due; the next wait of two margins steps over it and ends one
    // margin after it.
    RunReal(t.entryRealSeconds - margin);
    EXPECT_FALSE(ImageOn(image)) << "no end image during the crash scene";
    RunReal(2 * margin);
  } else {
    RunReal(margin);
  }
  EXPECT_TRUE(ImageOn(image)) << "the end image comes with the entry";
  EXPECT_FALSE(Active("plzwait"));
  // The speed here tells the two crash volumes apart: scriptcrash stays at 0.3 for the whole
  // sequence, scriptcrash1 is back at 1.
  EXPECT_FLOAT_EQ(bl::Time::timeScale, t.clockSpeed);

  // The test stands one margin past the last change, so a game second less two margins ends one
  // margin before the next. At speed 1 the checks fall at 0.1, 0.9, 1.1, 1.9, 2.1, 2.9 and 3.1 s
  // after the entry.
  RunReal(gameSecond - 2 * margin);
  EXPECT_TRUE(ImageOn(image));
  EXPECT_FALSE(Active("plzwait"));
  RunReal(2 * margin);
  EXPECT_FALSE(ImageOn(image)) << "at 1 s the image goes";
  EXPECT_TRUE(Active("plzwait")) << "and the please-wait image comes";

  RunReal(gameSecond - 2 * margin);
  EXPECT_FALSE(Active(dialog));
  // The result is recorded along with the dialog, not at the entry two game seconds earlier.
  EXPECT_TRUE(EventTexts(status).empty());
  RunReal(2 * margin);
  EXPECT_FALSE(Active("plzwait")) << "at 2 s the please-wait image goes";
  EXPECT_TRUE(Active(dialog)) << "and the dialog comes";
  EXPECT_TRUE(SoundPlaying(sound));
  EXPECT_EQ(EventTexts(status).size(), 1u);
  EXPECT_TRUE(GameplayScript::isGameComplete);
  for (bl::GameObject* b : Controller().GameButtons) EXPECT_FALSE(b->activeSelf()) << b->name();

  RunReal(gameSecond - 2 * margin);
  // The dialog alone does not stop the clock; it runs on for one more game second.
  EXPECT_FLOAT_EQ(bl::Time::timeScale, t.clockSpeed);
  RunReal(2 * margin);
  EXPECT_EQ(bl::Time::timeScale, 0.0f) << "at 3 s the clock stops";
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndTimeline,
    testing::Values(Timeline{"fail entry", false, 0.0f, 1.0f},
                    Timeline{"complete entry", true, 0.0f, 1.0f},
                    // 0.5 game seconds at speed 0.3, then the whole sequence in slow motion.
                    Timeline{"scriptcrash", false, 0.5f / 0.3f, 0.3f},
                    // 0.5 game seconds at speed 0.3, then the sequence at normal speed.
                    Timeline{"scriptcrash1", false, 0.5f / 0.3f, 1.0f}),
    [](const testing::TestParamInfo<Timeline>& i) {
      // Test names may not hold spaces, so "fail entry" becomes fail_entry.
      std::string n = i.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// The first end of a level wins: whatever calls an entry later, only one dialog shows and
// only one result is recorded, until a watched continue video resumes the level.
struct Race {
  const char* name;
  // The table is built before any level is loaded, so each action is handed the controller when
  // the test runs.
  std::function<void(GameplayScript&)> first;
  std::function<void(GameplayScript&)> second;
  bool completeWins;
};

std::ostream& operator<<(std::ostream& os, const Race& v) {
  return os << v.name;
}

class FirstEndWins : public EndSequence, public testing::WithParamInterface<Race> {};

TEST_P(FirstEndWins, LaterEntriesAreIgnored) {
  GameplayScript& c = Controller();
  GetParam().first(c);
  // Half a second in, the first end still shows its image, and its dialog and result are yet to
  // come.
  RunReal(0.5f);
  GetParam().second(c);
  // Well past the 3 s of one sequence, so a second dialog or result would have had time to appear.
  RunReal(6.0f);
  const bool completeWins = GetParam().completeWins;
  EXPECT_EQ(Active("GameCompleteDialog"), completeWins);
  EXPECT_EQ(Active("GameFailDialog"), !completeWins);
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Complete).size(), completeWins ? 1u : 0u);
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Fail).size(), completeWins ? 0u : 1u);
  EXPECT_FALSE(ImageOn("failImg"));
  EXPECT_FALSE(ImageOn("completeImg"));
}

// The last row calls no second entry: it leaves the countdown a hundredth of a second, so that
// time runs out while the finish is under way.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstEndWins,
    testing::Values(Race{"FailThenComplete", [](GameplayScript& c) { c.GameFailforAdsCalling(); },
                         [](GameplayScript& c) { c.GameCompleteforAdsCalling(); }, false},
                    Race{"CompleteThenFail",
                         [](GameplayScript& c) { c.GameCompleteforAdsCalling(); },
                         [](GameplayScript& c) { c.GameFailforAdsCalling(); }, true},
                    Race{"TwoFinishes", [](GameplayScript& c) { c.GameCompleteforAdsCalling(); },
                         [](GameplayScript& c) { c.GameCompleteforAdsCalling(); }, true},
                    Race{"TimeOutDuringFinish",
                         [](GameplayScript& c) { c.GameCompleteforAdsCalling(); },
                         [](GameplayScript& c) { c.currentTime = 0.01f; }, true}),
    [](const testing::TestParamInfo<Race>& i) { return std::string(i.param.name); });

TEST_F(EndSequence, ContinueVideoOpensTheLevelToANewEnd) {
  GameplayScript& c = Controller();
  c.GameFailforAdsCalling();
  // Just past the 3 s at which the clock stops, so the failed end has run its full course.
  RunReal(3.1f);
  ASSERT_EQ(bl::Time::timeScale, 0.0f);
  // Called directly, so the test doesn't have to play a video first.
  c.CompleteMethod(true);
  EXPECT_FALSE(c.endUnderway());
  RunReal(1.0f);
  c.GameCompleteforAdsCalling();
  // The new end runs its own full sequence, with the dialog due 2 s after the entry.
  RunReal(2.1f);
  EXPECT_TRUE(Active("GameCompleteDialog"));
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Complete).size(), 1u);
}

}  // namespace
}  // namespace gameplay_test
