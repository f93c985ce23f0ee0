/*
 * Checks what a level scene sets up in its first frame from the scene entered and the stored
 * progress. In Career the scene decides and the store is corrected to match. In Destruction and
 * Balloon the store decides, and a level outside the ten available leads back to the main menu.
 * Progress is therefore written before the scene loads, and the mode scenes are built inside the
 * load callback.
 */
#include <ostream>
#include "LevelFixture.h"
#include "ModeScenes.h"
#include "platform/core/MathUtil.h"

namespace gameplay_test {
namespace {

class LevelSetUp : public LevelFixture {};

TEST_F(LevelSetUp, CareerCreatesTheScenesLevelTemplate) {
  LoadLevel(3);
  EXPECT_EQ(Controller().curentMode, 1);
  EXPECT_EQ(Controller().levelNo, 3);
  EXPECT_NE(bl::GameObject::Find("Level3"), nullptr);
  EXPECT_EQ(GameplayScript::totalcount, 1) << "the target table applies in every mode";
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
}

// Whatever the store held (a relaunch after NEXT stored another level, a launch straight into
// a scene, a damaged store), the Career scene entered is the level played, and the store is
// made to agree with it before anything reads it.
struct StaleStore {
  const char* name;
  int mode;
  int level;
};

std::ostream& operator<<(std::ostream& os, const StaleStore& v) {
  return os << v.name;
}

class CareerSceneWins : public LevelFixture, public testing::WithParamInterface<StaleStore> {};

TEST_P(CareerSceneWins, TheStoreFollowsTheSceneEntered) {
  // Writes the current mode and that mode's own level key, so a stale mode 2 or 3 leaves the
  // Career key unset.
  StoreLevel(GetParam().mode, GetParam().level);
  LoadLevel(2);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "Level2");
  EXPECT_EQ(Controller().curentMode, 1);
  EXPECT_EQ(Controller().levelNo, 2);
  EXPECT_NE(bl::GameObject::Find("Level2"), nullptr) << "the scene's own world";
  // The stale level's world must be absent: with 5 stored, no Level5 may exist. Only the row that
  // stores 2 expects to find its level, as that is the scene entered.
  EXPECT_EQ(bl::GameObject::Find("Level" + std::to_string(GetParam().level)) != nullptr,
            GetParam().level == 2);
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::CurrentMode, 0), 1);
  // Read from the Career key whichever mode was stored, so the row with mode 7 must also end with
  // Career level 2.
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::CurrentLevelKey(1), 0), 2);
  // The whole list is compared, so a second start event or one for the stale level would fail.
  EXPECT_EQ(EventTexts(bl::ProgressionStatus::Start),
            std::vector<std::string>{"Career mode Level Start 2"});
  // Further frames would expose a scene change that was only queued.
  Step(10);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "Level2");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CareerSceneWins,
    testing::Values(StaleStore{"AnotherCareerLevel", 1, 5}, StaleStore{"TheSameLevel", 1, 2},
                    StaleStore{"CareerLevel42", 1, 42}, StaleStore{"CareerLevel0", 1, 0},
                    StaleStore{"UnknownMode", 7, 1}, StaleStore{"Destruction", 2, 4},
                    StaleStore{"Balloon", 3, 2}),
    [](const testing::TestParamInfo<StaleStore>& i) { return std::string(i.param.name); });

TEST_F(LevelSetUp, SetUpRestartsAStoppedClockAndClearsTheFlags) {
  // The clock scale and both flags are static and survive a scene change, so they are left here as
  // an ended level might leave them.
  bl::Time::timeScale = 0.0f;
  GameplayScript::isGameStarted = true;
  GameplayScript::isGameComplete = true;
  LoadLevel(2);
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
  EXPECT_FALSE(GameplayScript::isGameStarted);
  EXPECT_FALSE(GameplayScript::isGameComplete);
  for (bl::GameObject* b : Controller().GameButtons) EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(Active("ObjectiveDialog"));
}

TEST_F(LevelSetUp, BalloonPlacesThePlayerAndWritesTheObjective) {
  ModeScene scene;
  // Mode 3, level 4. Levels count from 1 and the lists from 0, hence the index 3 in the checks
  // below.
  StoreLevel(3, 4);
  Load("BalloonMode 2", [&](bl::Scene&) { BuildBalloon(scene); });
  Step(1);
  GameplayScript& c = Controller();
  EXPECT_TRUE(scene.player->activeSelf());
  EXPECT_LT(glm::distance(scene.player->transform().position(), scene.spots[3]->position()), 1e-4f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared;
  // it is 1 for equal rotations.
  EXPECT_GT(std::abs(glm::dot(scene.player->transform().rotation(), scene.spots[3]->rotation())),
            0.9999f);
  EXPECT_EQ(c.CL, scene.levels[3]);
  EXPECT_TRUE(c.CL->activeSelf());
  // The builder sets only BLevelsObject, so these ten entries were gathered by the controller from
  // its children.
  EXPECT_EQ(c.BLevels.size(), 10u);
  EXPECT_EQ(TextOf("objective"), "Pop the balloons of level 4");
  EXPECT_EQ(TextOf("LevelText"), " Level 4");
}

// Progress that names a level the game does not have (a damaged store, an older version)
// takes the player back to the main menu with a report, and nothing of the level starts.
struct BadProgress {
  const char* name;
  int mode;
  int level;
  const char* scene;  // where the stored progress leads
};

std::ostream& operator<<(std::ostream& os, const BadProgress& v) {
  return os << v.name;
}

class BadStoredProgress : public LevelFixture, public testing::WithParamInterface<BadProgress> {};

TEST_P(BadStoredProgress, GoesBackToTheMainMenu) {
  const BadProgress& p = GetParam();
  StoreLevel(p.mode, p.level);
  ModeScene scene;
  // Capturing starts before the load so that a report from either the load or the first frame is
  // caught.
  testing::internal::CaptureStderr();
  Load(p.scene, [&](bl::Scene&) {
    // The scene built has to match the stored mode: 2 for Destruction, 3 for Balloon.
    if (std::string(p.scene) == "DestructionLevels")
      BuildDestruction(scene);
    else
      BuildBalloon(scene);
  });
  Step(1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("back to the main menu"), std::string::npos) << err;
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "MainMenu");
  EXPECT_TRUE(EventTexts(bl::ProgressionStatus::Start).empty());
  Step(10);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "MainMenu");
}

// Ten levels exist, so 11 is the first number past the end, 0 the one before the start and 42 far
// outside.
INSTANTIATE_TEST_SUITE_P(
    Table, BadStoredProgress,
    testing::Values(BadProgress{"DestructionLevel11", 2, 11, "DestructionLevels"},
                    BadProgress{"DestructionLevel0", 2, 0, "DestructionLevels"},
                    BadProgress{"BalloonLevel42", 3, 42, "BalloonMode 2"},
                    BadProgress{"BalloonLevel0", 3, 0, "BalloonMode 2"}),
    [](const testing::TestParamInfo<BadProgress>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace gameplay_test
