/*
 * Ends a level by completing or failing it, presses one button of the result dialog and checks the
 * stored level, the sound, the clock and the scene that follows. Enter stores and loads the level
 * and returns the scene's name, which the test needs in order to recognise a restart. The effects
 * of a button come in two parts: store, clock and flag change within the tap, while the scene
 * changes at the next frame. A separate test covers a stored mode that has no scene.
 */
#include <ostream>
#include "LevelFixture.h"
#include "ModeScenes.h"
#include "frontend/BGScript.h"

namespace gameplay_test {
namespace {

// One button press with everything expected of it. The name also becomes part of the test's name,
// so it must be unique and use only letters and digits.
struct ResultButton {
  const char* name;
  bool complete;  // which dialog
  const char* button;
  int mode;
  int level;
  const char* scene;  // loaded by the button ("" = the level's own scene again)
  bool click;
  bool home;
  int storedAfter;  // "CurrentLevel" + mode after the button
};

std::ostream& operator<<(std::ostream& os, const ResultButton& v) {
  return os << v.name;
}

class ResultDialogs : public LevelFixture, public testing::WithParamInterface<ResultButton> {
 protected:
  ModeScene scene;
  // The returned name is also what a row with an empty scene is compared with after the restart.
  std::string Enter(int mode, int level) {
    StoreLevel(mode, level);
    if (mode == 1) {
      LoadLevel(level);
      return "Level" + std::to_string(level);
    }
    const std::string name = mode == 2 ? "DestructionLevels" : "BalloonMode 2";
    // The fixture's scene is refilled from scratch inside the callback, so it holds only objects
    // of the scene being built.
    Load(name, [this, mode](bl::Scene&) {
      scene = ModeScene{};
      if (mode == 2)
        BuildDestruction(scene);
      else
        BuildBalloon(scene);
    });
    Step(1);
    return name;
  }
};

TEST_P(ResultDialogs, ButtonLoadsItsSceneWithTheClockRunning) {
  const ResultButton& b = GetParam();
  const std::string levelScene = Enter(b.mode, b.level);
  Tap("OkButtonClicked");
  if (b.complete)
    Controller().GameCompleteforAdsCalling();
  else
    Controller().GameFailforAdsCalling();
  // Long enough in real time for the dialog to come up and stop the clock. The ASSERT is there
  // because the later check for a running clock proves nothing unless the clock stood still first.
  RunReal(3.5f);
  ASSERT_EQ(bl::Time::timeScale, 0.0f) << "the dialog holds the game";
  RunReal(2.0f);  // the click of the dialog's own sound has long ended

  const std::string dialog = b.complete ? "GameCompleteDialog" : "GameFailDialog";
  const int loads = bl::SceneManager::loadCount();
  // Both dialogs have a HomeButtonClicked, so the dialog's name is needed to tap the right one.
  Tap(dialog + "/" + b.button);
  EXPECT_EQ(SoundPlaying("buttonclick"), b.click);
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
  EXPECT_EQ(BGScript::BGG, b.home);
  // Next moves the stored level on within the tap, from 3 to 4 for instance, while restart and
  // home leave it as it was.
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::CurrentLevelKey(b.mode), 1), b.storedAfter);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), levelScene) << "the load waits for the frame";

  Step(1);
  // FailRestart has an empty scene and was entered as level 5, so "Level5" is expected again.
  const std::string expected = *b.scene ? b.scene : levelScene;
  EXPECT_EQ(bl::SceneManager::activeSceneName(), expected);
  // After a restart the active scene has the same name as before, and only the load counter shows
  // that it was really loaded anew.
  EXPECT_EQ(bl::SceneManager::loadCount(), loads + 1);
  Step(1);
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
}

// Next after level 10 still stores 11 but goes to the main menu, with the home flag left false.
// "Restart" on the complete dialog is the one button here without a click sound.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultDialogs,
    testing::Values(
        ResultButton{"NextCareer3", true, "NextButtonClicked", 1, 3, "Level4", true, false, 4},
        ResultButton{"NextCareer10", true, "NextButtonClicked", 1, 10, "MainMenu", true, false, 11},
        ResultButton{"NextDestruction3", true, "NextButtonClicked", 2, 3, "DestructionLevels", true,
                     false, 4},
        ResultButton{"NextDestruction10", true, "NextButtonClicked", 2, 10, "MainMenu", true, false,
                     11},
        ResultButton{"NextBalloon2", true, "NextButtonClicked", 3, 2, "BalloonMode 2", true, false,
                     3},
        ResultButton{"CompleteRestart", true, "Restart", 1, 5, "", false, false, 5},
        ResultButton{"CompleteHome", true, "HomeButtonClicked", 1, 5, "MainMenu", true, true, 5},
        ResultButton{"FailRestart", false, "RestartButtonClicked", 1, 5, "", true, false, 5},
        ResultButton{"FailHome", false, "HomeButtonClicked", 1, 5, "MainMenu", true, true, 5},
        ResultButton{"FailRestartBalloon", false, "RestartButtonClicked", 3, 2, "", true, false,
                     2}),
    [](const testing::TestParamInfo<ResultButton>& i) { return std::string(i.param.name); });

using ResultDialogEdge = LevelFixture;

TEST_F(ResultDialogEdge, NextWithAnUnknownModeStoresTheLevelAndLoadsNothing) {
  LoadLevel(1);
  Tap("OkButtonClicked");
  Controller().GameCompleteforAdsCalling();
  RunReal(3.5f);
  // Changed only after the level is complete, so the Next button is the first to meet mode 5. It
  // still builds the key "CurrentLevel5" and stores 1 + 1 = 2 there.
  bl::SettingsStore::SetInt(keys::CurrentMode, 5);
  const int loads = bl::SceneManager::loadCount();
  Tap("GameCompleteDialog/NextButtonClicked");
  // A load would wait for the next frame, so frames must pass before the unchanged counter means
  // anything.
  Step(2);
  EXPECT_EQ(bl::SceneManager::loadCount(), loads);
  EXPECT_EQ(bl::SettingsStore::GetInt("CurrentLevel5", 0), 2);
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace gameplay_test
