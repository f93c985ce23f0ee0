/*
 * Enters levels of the three modes, completes or fails them and checks what ends up in the
 * settings store and in the analytics events. Enter writes the mode and level to the store before
 * it loads the scene, and Complete taps OK, triggers the completion and waits for the dialog. The
 * tables pair a starting state with the expected count of open levels or event texts. A last test
 * sets the controller's testing fields and checks that they reach the store.
 */
#include <optional>

#include "LevelFixture.h"
#include "ModeScenes.h"

namespace gameplay_test {
namespace {

class Progress : public LevelFixture {
 protected:
  // A member, because the callback in Enter captures it through the fixture and fills it while the
  // scene is built.
  ModeScene scene;
  // The level scene of the mode, with the mode and level stored as the level selection does.
  void Enter(int mode, int level) {
    StoreLevel(mode, level);
    // Career has a scene for each level, while the other two modes each use one scene for all
    // their levels and depend on the stored number.
    if (mode == 1) {
      LoadLevel(level);
      return;
    }
    // A test may enter twice, as AnalyticsTexts does, so whatever was kept from the earlier scene
    // is dropped first.
    scene = ModeScene{};
    Load(mode == 2 ? "DestructionLevels" : "BalloonMode 2", [&, mode](bl::Scene&) {
      if (mode == 2)
        BuildDestruction(scene);
      else
        BuildBalloon(scene);
    });
    Step(1);
  }
  // The dialog appears only after a delay, hence the 2.1 seconds of real time. A failed ASSERT
  // leaves just this helper, and the calling test carries on with its own checks.
  void Complete() {
    Tap("OkButtonClicked");
    Controller().GameCompleteforAdsCalling();
    RunReal(2.1f);
    ASSERT_TRUE(Active("GameCompleteDialog"));
  }
};

// One completion: the count of open levels before it, the count stored after it, and what a reader
// gets when the mode's default fills in for a missing key.
struct OpenCount {
  int mode;
  int level;
  std::optional<int> before;  // nothing: a fresh store
  std::optional<int> after;   // nothing: still not stored
  int reads;                  // what the level selection reads afterwards
};

class OpenLevels : public Progress, public testing::WithParamInterface<OpenCount> {};

TEST_P(OpenLevels, CompletingTheHighestOpenLevelOpensTheNext) {
  const OpenCount& c = GetParam();
  const std::string key = keys::TotalLevelsKey(c.mode);
  // Written before Enter, so the level already finds the count when it starts.
  if (c.before) bl::SettingsStore::SetInt(key, *c.before);
  Enter(c.mode, c.level);
  Complete();
  // HasKey tells a missing key from a stored number equal to the default: completing Career level
  // 3 must leave the key unwritten, although reading it gives 10.
  EXPECT_EQ(bl::SettingsStore::HasKey(key), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(bl::SettingsStore::GetInt(key, -1), *c.after);
  }
  EXPECT_EQ(bl::SettingsStore::GetInt(key, keys::TotalLevelsDefault(c.mode)), c.reads);
  EXPECT_EQ(bl::SettingsStore::GetInt("UserCash", 0), 0) << "a level pays nothing";
}

// The next level opens only when the completed one equals the current count. Balloon level 1 on a
// fresh store matches the default 1 and stores 2, Career level 10 matches the default 10 and
// stores 11, and Balloon level 5 with a count of 2 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    FreshStore, OpenLevels,
    testing::Values(OpenCount{3, 1, std::nullopt, 2, 2},  // Balloon opens level 2
                    OpenCount{3, 1, 2, 2, 2},             // an earlier level opens nothing
                    OpenCount{3, 2, 2, 3, 3},
                    OpenCount{3, 5, 2, 2, 2},  // beyond the open count: nothing either
                    OpenCount{1, 3, std::nullopt, std::nullopt, 10},  // all ten already open
                    OpenCount{1, 10, std::nullopt, 11, 11},
                    OpenCount{2, 4, std::nullopt, std::nullopt, 10},
                    OpenCount{2, 10, std::nullopt, 11, 11}));

// The exact event texts for one level; the complete text carries the number after the level
// played, so level 4 gives "Level 5".
struct Texts {
  int mode;
  int level;
  const char* start;
  const char* complete;
  const char* fail;
};

class AnalyticsTexts : public Progress, public testing::WithParamInterface<Texts> {};

TEST_P(AnalyticsTexts, StartCompleteAndFailEvents) {
  const Texts& t = GetParam();
  Enter(t.mode, t.level);
  // The whole list is compared, so a second start event would fail as much as a wrong text.
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Start), std::vector<std::string>{t.start});
  EXPECT_TRUE(bl::Analytics::IsInitialised());
  Complete();
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Complete), std::vector<std::string>{t.complete});

  // A level ends only one way, so the failure needs a fresh entry. Clearing first keeps the events
  // of the completed run out of the list.
  bl::Analytics::Clear();
  Enter(t.mode, t.level);
  Tap("OkButtonClicked");
  Controller().GameFailforAdsCalling();
  RunReal(2.1f);
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Fail), std::vector<std::string>{t.fail});
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticsTexts,
    testing::Values(Texts{1, 4, "Career mode Level Start 4", "Complete Career mode Level 5",
                          "Fail Career mode Level 4"},
                    Texts{1, 3, "Career mode Level Start 3", "Complete Career mode Level 4",
                          "Fail Career mode Level 3"},
                    Texts{2, 6, "Destruction mode Level Start 6",
                          "Complete Destruction mode Level 7", "Fail Destruction mode Level 6"},
                    Texts{3, 1, "Balloon mode Level Start 1", "Complete Balloon mode Level 2",
                          "Fail Balloon mode Level 1"}));

TEST_F(Progress, TestingOverrideStoresItsModeAndLevel) {
  // The fields are set while the scene is being built, before the first Step, so they are in place
  // when the controller runs its first frame.
  Load("Override", [&](bl::Scene&) {
    auto& c = bl::GameObject::Create("GameplayController")->AddComponent<GameplayScript>();
    c.Testing = true;
    c.TestMode = 1;
    c.TestLevel = 7;
  });
  Step(1);
  // The fallback 0 is neither the mode nor the level set above, so both values must really have
  // been written.
  EXPECT_EQ(bl::SettingsStore::GetInt("CurrentMode", 0), 1);
  EXPECT_EQ(bl::SettingsStore::GetInt("CurrentLevel1", 0), 7);
  EXPECT_EQ(Controller().levelNo, 7);
  EXPECT_NE(bl::GameObject::Find("Level7"), nullptr) << "the level's template is in the scene";
}

}  // namespace
}  // namespace gameplay_test
