/*
 * Taps through the pause dialog of a loaded level and checks the pause flag, the clock, the click
 * sound and which controls are shown. Play brings a level to its running state, and Marks and
 * Steering turn the state of three objects into a string of ones and zeros, so one comparison
 * covers a whole steering scheme. Part of a pause or resume takes effect inside the tap and part
 * at the next frame, so the place of each Step matters. Two table-driven suites reuse the fixture
 * for the buttons that leave the level and for the steering options.
 */
#include <ostream>
#include "LevelFixture.h"
#include "ModeScenes.h"
#include "frontend/BGScript.h"
#include "gameplay/PauseMenuScript.h"
#include "platform/physics/Rigidbody.h"

namespace gameplay_test {
namespace {

class PauseMenu : public LevelFixture {
 protected:
  // The wait at the end matters to the sound checks: while OK's "buttonclick" still plays, a test
  // could not tell it from the click of the button it taps next.
  void Play() {
    LoadLevel(1);
    Tap("OkButtonClicked");
    RunReal(1.0f);  // until OK's click has died away
  }
  // One digit per check mark in the order buttons, wheel, tilt, so "010" means the wheel is
  // marked. It reads each mark's own flag, which lets SchemeOptions ask for it in a level whose
  // dialog was never opened.
  std::string Marks() {
    std::string s;
    for (const char* m : {"buttonschecked", "steeringchecked", "tiltchecked"})
      s += Obj(m).activeSelf() ? '1' : '0';
    return s;
  }
  // One digit per control in the order left, right, wheel: "110" for the button scheme, "001" for
  // the wheel and "000" for tilt, which has no control on the screen.
  std::string Steering() {
    std::string s;
    for (const char* m : {"LeftButton", "RightButton", "Steering"}) s += Active(m) ? '1' : '0';
    return s;
  }
};

TEST_F(PauseMenu, PauseHidesTheControlsAndStopsTheClockNextFrame) {
  Play();
  Tap("PauseButtonClicked");
  EXPECT_TRUE(PauseMenuScript::isGamePaused);
  EXPECT_TRUE(Active("PauseDialog"));
  for (bl::GameObject* b : Controller().GameButtons) EXPECT_FALSE(b->activeSelf()) << b->name();
  // The flag, the dialog and the hidden buttons change within the tap, but the clock keeps its old
  // scale until Step runs a frame.
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f) << "the clock stops at the next frame";
  EXPECT_FALSE(SoundPlaying("buttonclick")) << "the pause button makes no click";
  Step(1);
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
}

TEST_F(PauseMenu, ResumeAfterAMinuteLeavesTheTimeThatWasLeft) {
  Play();
  // A known value well below the minute spent in the dialog: a countdown that ran on while paused
  // would use up all 20 seconds.
  Controller().currentTime = 20.0f;
  Tap("PauseButtonClicked");
  RunReal(60.0f);
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
  Tap("ResumeButtonClicked");
  EXPECT_TRUE(SoundPlaying("buttonclick"));
  // Unlike the stop, the restart of the clock happens within the tap; only the closing of the
  // dialog waits for a frame.
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
  EXPECT_FALSE(PauseMenuScript::isGamePaused);
  EXPECT_TRUE(Active("PauseDialog")) << "the dialog goes at the next frame";
  Step(1);
  EXPECT_FALSE(Active("PauseDialog"));
  // The one frame since the resume is all that may be taken off, so the value is 20 minus a single
  // kDt.
  EXPECT_NEAR(Controller().currentTime, 20.0f - kDt, 1e-4f);
  EXPECT_EQ(Steering(), "110") << "the stored scheme's controls are back";
}

TEST_F(PauseMenu, ResumeHidesTheStartEngineButtonOnlyOnceTheEngineRuns) {
  Play();
  Tap("PauseButtonClicked");
  Step(1);
  Tap("ResumeButtonClicked");
  EXPECT_TRUE(Active("startEngin")) << "engine not started yet: the button stays";

  // The static flag is set directly to reach the state with a running engine, and the same pause
  // and resume is repeated. The Step after it lets the first dialog close before the next tap.
  PauseMenuScript::ok = true;
  Step(1);
  Tap("PauseButtonClicked");
  Step(1);
  Tap("ResumeButtonClicked");
  EXPECT_FALSE(Active("startEngin"));
  EXPECT_TRUE(Active("PauseButtonClicked"));
}

TEST_F(PauseMenu, ResumeStartsTheCountdownEvenBeforeOk) {
  LoadLevel(1);
  auto& menu = *bl::GameObject::FindObjectOfType<PauseMenuScript>();
  // OK has not been tapped in this test, so the handlers are called directly instead of going
  // through a tap on the screen.
  menu.PauseButtonClicked();
  Step(1);
  menu.ResumeButtonClicked();
  EXPECT_TRUE(GameplayScript::isGameStarted);
  // Read after the resume, so the drop over the next two frames can only come from a countdown
  // that is now running.
  const float before = Controller().currentTime;
  Step(2);
  EXPECT_LT(Controller().currentTime, before);
}

TEST_F(PauseMenu, ResumeLetsTheFinishTaggedBodyMoveAgain) {
  Play();
  auto* held = bl::GameObject::Create("Trailer");
  // The menu is handed no reference to this body; the object only carries the tag, and the resume
  // has to clear the kinematic flag on it.
  held->setTag("Finish");
  auto& body = held->AddComponent<bl::Rigidbody>();
  body.setIsKinematic(true);
  Tap("PauseButtonClicked");
  Step(1);
  Tap("ResumeButtonClicked");
  EXPECT_FALSE(body.isKinematic());
}

TEST_F(PauseMenu, PauseAndResumeInOneFrameLeaveTheGameRunning) {
  Play();
  Tap("PauseButtonClicked");
  // No frame runs between the two taps, so the stop asked for by the pause is still waiting when
  // the resume arrives. Three frames then give a late stop the time to show up.
  Tap("ResumeButtonClicked");
  Step(3);
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
  EXPECT_FALSE(Active("PauseDialog"));

  // A finger cannot reach the pause button under the closing dialog, but code may.
  auto& menu = *bl::GameObject::FindObjectOfType<PauseMenuScript>();
  menu.PauseButtonClicked();
  // Lets the first pause settle, so that only the resume and the second pause share a frame. The
  // closing left over from that resume must not take away the dialog the later pause wants.
  Step(1);
  menu.ResumeButtonClicked();
  menu.PauseButtonClicked();
  Step(3);
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
  EXPECT_TRUE(Active("PauseDialog")) << "the latest press wins";
}

// A button that leaves the level, the scene it leads to and the value BGScript::BGG must have
// after the tap.
struct Leave {
  const char* button;
  const char* scene;
  bool home;
};

// Makes a failing case print its button name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Leave& v) {
  return os << v.button;
}

class PauseLeaves : public PauseMenu, public testing::WithParamInterface<Leave> {};

TEST_P(PauseLeaves, LeavesWithTheFlagClearedAndTheClockRunning) {
  Play();
  Tap("PauseButtonClicked");
  Step(1);
  // Taken after the level itself has loaded, so the later comparison counts only the load caused
  // by the button.
  const int loads = bl::SceneManager::loadCount();
  // The dialog's name is part of the path because the result dialogs have buttons with the same
  // names.
  Tap(std::string("PauseDialog/") + GetParam().button);
  EXPECT_TRUE(SoundPlaying("buttonclick"));
  EXPECT_FALSE(PauseMenuScript::isGamePaused);
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
  EXPECT_EQ(BGScript::BGG, GetParam().home);
  Step(1);
  EXPECT_EQ(bl::SceneManager::loadCount(), loads + 1);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), GetParam().scene);
  // One more frame in the new scene, to catch a stop of the clock carried over from the pause.
  Step(1);
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, PauseLeaves,
                         testing::Values(Leave{"RestartButtonClicked", "Level1", false},
                                         Leave{"HomeButtonClicked", "MainMenu", true}));

// An option button with the two values it must store and the patterns that Marks and Steering must
// then return.
struct Option {
  const char* button;
  int controls;
  int tilt;
  const char* marks;     // buttons, wheel, tilt check marks
  const char* steering;  // left, right, wheel while the dialog is open
};

std::ostream& operator<<(std::ostream& os, const Option& v) {
  return os << v.button;
}

class SchemeOptions : public PauseMenu, public testing::WithParamInterface<Option> {};

TEST_P(SchemeOptions, StoreTheSchemeMarkItAndSwitchTheControlsAtOnce) {
  const Option& o = GetParam();
  Play();
  Tap("PauseButtonClicked");
  Step(1);
  Tap(o.button);
  EXPECT_TRUE(SoundPlaying("buttonclick"));
  // The fallbacks 0 and -1 differ from every expected value in the table, so a key that was never
  // written fails the check.
  EXPECT_EQ(bl::SettingsStore::GetInt("Controls", 0), o.controls);
  EXPECT_EQ(bl::SettingsStore::GetInt("tiltEnabled", -1), o.tilt);
  EXPECT_EQ(Marks(), o.marks);
  EXPECT_EQ(Steering(), o.steering);

  // Career mode applies the stored scheme when the controls come back.
  Tap("ResumeButtonClicked");
  EXPECT_EQ(Steering(), o.steering);

  // And the next level's pause dialog starts on the chosen mark.
  bl::SceneManager::LoadSceneNow("Level2");
  Step(1);
  EXPECT_EQ(Marks(), o.marks);
}

// Tilt is the one row that stores tiltEnabled as 1, and its "000" means that neither the buttons
// nor the wheel stay on the screen.
INSTANTIATE_TEST_SUITE_P(Table, SchemeOptions,
                         testing::Values(Option{"ButtonsOptionClicked", 1, 0, "100", "110"},
                                         Option{"SteeringOptionClicked", 2, 0, "010", "001"},
                                         Option{"TiltOptionClicked", 3, 1, "001", "000"}));

// Destruction drives a bus too: the scheme holds there, or the wheel lies over the buttons.
TEST_F(PauseMenu, TiltResumedInDestructionModeShowsNoSteeringControl) {
  // Declared outside the callback because the builder fills it by reference while the scene loads.
  ModeScene scene;
  StoreLevel(2, 1);
  Load("DestructionLevels", [&](bl::Scene&) { BuildDestruction(scene); });
  Step(1);
  Tap("OkButtonClicked");
  Tap("PauseButtonClicked");
  Step(1);
  Tap("TiltOptionClicked");
  EXPECT_EQ(Steering(), "000");
  Tap("ResumeButtonClicked");
  EXPECT_EQ(Steering(), "000");
  Step(60);  // the dialog slides away
  Tap("PauseButtonClicked");
  Step(1);
  // The second round goes from no control to the wheel, so a resume that merely left everything
  // hidden would fail here.
  Tap("SteeringOptionClicked");
  Tap("ResumeButtonClicked");
  EXPECT_EQ(Steering(), "001");
}

}  // namespace
}  // namespace gameplay_test
