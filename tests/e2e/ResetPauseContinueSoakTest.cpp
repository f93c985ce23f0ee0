#include <random>
#include <string>
#include <vector>

#include "LevelFaultsFixture.h"
#include "camera/CameraDefault.h"

namespace e2e {
namespace {

// Random runs of the ways a player stops and restarts Career level 1: pause and resume, the
// reset button, a crash or a fall into the pond, the continue video, restart and home, with a
// finger now and then left on a control through it all. After every step the level must be
// in a state a player can go on from.
class Level1Soak : public LevelFaultsFixture {
 protected:
  // Longer frames than the other tests: the soak is about states, not about driving finely.
  static constexpr float kSoakDt = 1.0f / 30.0f;
  static constexpr int kSequences = 200;
  static constexpr int kRestingFinger = 3;

  enum class Action { PauseResume, Reset, Crash, Pond, Continue, Restart, Home };

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      bl::Engine::Frame(kSoakDt);
      bl::RewardedVideo::Tick(kSoakDt);
    }
  }
  void For(float seconds) { Frames(static_cast<int>(seconds / kSoakDt + 0.5f)); }
  bool Until(const std::function<bool()>& done, float limit) {
    for (int f = 0; f < static_cast<int>(limit / kSoakDt); ++f) {
      Frames(1);
      if (done()) return true;
    }
    return false;
  }

  // Into the level from wherever the game is, or on in the level a restart has just loaded.
  void EnterLevel() {
    if (bl::SceneManager::activeSceneName() != "Level1") {
      bl::SettingsStore::SetInt(keys::Controls, 1 + static_cast<int>(rng() % 2));
      ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level1"));
    }
    Frames(1);
    Tap("OkButtonClicked");
    Tap("startEngin");
    Frames(1);  // the wheel, shown by OK, takes fingers once it has started
    start = BusAt();
  }

  bool Failed() { return Active("GameFailDialog"); }

  // Often a finger rests on a control while the next step happens; the wheel most of all.
  void MaybeHoldAControl() {
    if (rng() % 2 != 0) return;
    static const char* const kHeld[] = {"SetRaceInputdown", "SetReverseInputdown", "SetBrakeInput",
                                        "LeftButton",       "RightButton",         "Steering",
                                        "Steering",         "HornbtnClickeddown"};
    const char* name = kHeld[rng() % std::size(kHeld)];
    if (!Obj(name).activeInHierarchy()) return;
    Press(name, kRestingFinger);
    // The wheel is turned a quarter clockwise and held there.
    if (std::string(name) == "Steering") {
      ++wheelsHeld;
      const glm::vec2 c = Wheel().centerPoint;
      Drag(c + glm::vec2(0.0f, 180.0f), kRestingFinger);
      Drag(c + glm::vec2(127.0f, 127.0f), kRestingFinger);
      Drag(c + glm::vec2(180.0f, 0.0f), kRestingFinger);
    }
  }
  // Lifts every finger the soak put down, wherever it is now.
  void LiftTheFinger() {
    for (int finger : {kFinger, kRestingFinger}) {
      glm::vec2 at;
      if (bl::ui::EventSystem::IsHeld(finger) && bl::ui::EventSystem::Position(finger, &at))
        bl::ui::EventSystem::PointerUp(finger, at);
    }
  }

  // Behind a dialog nothing the player held still drives the bus.
  void ExpectNothingDrivesBehindTheDialog(const std::string& when) {
    EXPECT_EQ(Bridge().MyRaceInput, 0.0f) << when;
    EXPECT_EQ(Bridge().MyHandbrakeInput, 0.0f) << when;
    ExpectNoHeldControlWithoutAFinger(when);
  }

  // The level goes on: the bus is there, seen through the driving camera, and drives.
  void ExpectDrivable(const std::string& when) {
    For(0.6f);  // past a reset's hold
    EXPECT_EQ(bl::Time::timeScale, 1.0f) << when;
    EXPECT_TRUE(Active("Vehicles/Truck1")) << when;
    EXPECT_TRUE(Drawn()) << when;
    EXPECT_FALSE(Frozen()) << when;
    EXPECT_TRUE(Active("Main Camera")) << when;
    EXPECT_TRUE(Obj("Main Camera").GetComponent<CameraDefault>()->enabled()) << when;
    ExpectNoHeldControlWithoutAFinger(when);
    // Nothing steers with no finger down: a wheel let go has sprung back.
    EXPECT_EQ(Wheel().wheelAngle, 0.0f) << when;
    EXPECT_EQ(Bridge().MySteerInput, 0.0f) << when;
    const glm::vec3 from = BusAt();
    Press("SetRaceInputdown");
    For(0.7f);
    LiftTheFinger();
    EXPECT_GT(glm::distance(BusAt(), from), 0.15f) << when << ": the gas moves the bus";
  }

  // Restart or home: the level is left with the clock running.
  void ExpectLeftWithTheClockRunning(const std::string& when, const char* scene) {
    Frames(1);
    EXPECT_EQ(bl::Time::timeScale, 1.0f) << when;
    EXPECT_EQ(bl::SceneManager::activeSceneName(), scene) << when;
    LiftTheFinger();
  }

  void Run(Action a, const std::string& when) {
    switch (a) {
      case Action::PauseResume:
        MaybeHoldAControl();
        Tap("PauseButtonClicked");
        Frames(1 + static_cast<int>(rng() % 3));
        ExpectNothingDrivesBehindTheDialog(when);
        // The finger comes off behind the dialog, or only once the level runs again.
        if (rng() % 2) LiftTheFinger();
        Tap("ResumeButtonClicked");
        LiftTheFinger();
        ExpectDrivable(when);
        break;
      case Action::Reset:
        MaybeHoldAControl();
        if (rng() % 2) {
          Tap("RsetDown");
        } else {
          Press("RsetDown", 2);
          Frames(static_cast<int>(rng() % 30));
          Release("RsetDown", 2);
        }
        Frames(static_cast<int>(rng() % 10));
        LiftTheFinger();
        ExpectDrivable(when);
        break;
      case Action::Crash:
      case Action::Pond: {
        const bool works = a == Action::Crash;
        const bl::Transform& at = Obj(works ? "CrashVolume" : "FailVolume").transform();
        Bus().GetComponent<bl::Rigidbody>()->setVelocity(glm::vec3(0.0f));
        PlaceBus(works ? at.position() + glm::vec3(0, 0, -12.0f) : at.TransformPoint({-20, 0, 0}),
                 works ? bl::EulerToQuat({0, 0, 0}) : at.rotation() * bl::EulerToQuat({0, 90, 0}));
        Press("SetRaceInputdown");
        EXPECT_TRUE(Until([&] { return Failed(); }, 20.0f)) << when << ": the level did not fail";
        LiftTheFinger();
        ExpectNothingDrivesBehindTheDialog(when);
        break;
      }
      case Action::Continue:
        Tap("GameFailDialog/VideoButtonClicked");
        EXPECT_TRUE(Until([&] { return !Failed(); }, 8.0f)) << when;
        EXPECT_FALSE(Active("startEngin")) << when;
        ExpectDrivable(when);
        break;
      case Action::Restart:
      case Action::Home: {
        const bool home = a == Action::Home;
        if (!Failed()) {
          MaybeHoldAControl();
          Tap("PauseButtonClicked");
          Frames(static_cast<int>(rng() % 2));
        }
        const std::string dialog = Failed() ? "GameFailDialog/" : "PauseDialog/";
        Tap(dialog + (home ? "HomeButtonClicked" : "RestartButtonClicked"));
        ExpectLeftWithTheClockRunning(when, home ? "MainMenu" : "Level1");
        Frames(1);
        EnterLevel();
        break;
      }
    }
  }

  std::mt19937 rng{20261225};
  int wheelsHeld = 0;
  glm::vec3 start{0.0f};
};

TEST_F(Level1Soak, RandomStopsAndStartsLeaveTheLevelPlayable) {
  const char* const names[] = {"pause/resume", "reset",   "crash", "pond",
                               "continue",     "restart", "home"};
  int done[std::size(names)] = {};
  EnterLevel();
  for (int seq = 0; seq < kSequences && !HasFailure(); ++seq) {
    // A bus driven far on by the checks goes back first, so the gas always has road ahead.
    if (!Failed() && glm::distance(BusAt(), start) > 40.0f) Run(Action::Reset, "tidy reset");
    const int steps = 1 + static_cast<int>(rng() % 4);
    std::string story;
    for (int k = 0; k < steps && !HasFailure(); ++k) {
      // Weighted towards the steps that stay in the level: leaving builds a whole scene.
      using A = Action;
      static const std::vector<Action> kInLevel = {
          A::PauseResume, A::PauseResume, A::PauseResume, A::PauseResume, A::Reset,
          A::Reset,       A::Reset,       A::Reset,       A::Crash,       A::Pond,
          A::Pond,        A::Restart,     A::Home};
      static const std::vector<Action> kBehindTheFailedDialog = {A::Continue, A::Continue,
                                                                 A::Continue, A::Restart, A::Home};
      const std::vector<Action>& can = Failed() ? kBehindTheFailedDialog : kInLevel;
      const Action a = can[rng() % can.size()];
      story += std::string(k ? ", " : "") + names[static_cast<int>(a)];
      ++done[static_cast<int>(a)];
      Run(a, "sequence " + std::to_string(seq) + " (" + story + ")");
    }
  }
  for (size_t a = 0; a < std::size(names); ++a) EXPECT_GE(done[a], 10) << names[a];
  EXPECT_GE(wheelsHeld, 10) << "the wheel held through the steps";
  EXPECT_EQ(Stderr(), "");
}

}  // namespace
}  // namespace e2e
