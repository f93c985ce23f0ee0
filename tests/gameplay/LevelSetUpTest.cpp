#include <ostream>
#include "LevelFixture.h"
#include "ModeScenes.h"
#include "platform/core/MathUtil.h"

namespace gameplay_test {
namespace {

class LevelSetUp : public LevelFixture {};

TEST_F(LevelSetUp, CareerCreatesTheStoredLevelsTemplate) {
  StoreLevel(1, 3);
  LoadLevel(1);  // the scene name does not choose the level: the store does
  EXPECT_EQ(Controller().curentMode, 1);
  EXPECT_EQ(Controller().levelNo, 3);
  EXPECT_NE(bl::GameObject::Find("Level3"), nullptr);
  EXPECT_EQ(bl::GameObject::Find("Level1"), nullptr);
  EXPECT_EQ(GameplayScript::totalcount, 1) << "the target table applies in every mode";
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 1.0f);
}

TEST_F(LevelSetUp, SetUpRestartsAStoppedClockAndClearsTheFlags) {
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
  StoreLevel(3, 4);
  Load("BalloonMode 2", [&](bl::Scene&) { BuildBalloon(scene); });
  Step(1);
  GameplayScript& c = Controller();
  EXPECT_TRUE(scene.player->activeSelf());
  EXPECT_LT(glm::distance(scene.player->transform().position(), scene.spots[3]->position()), 1e-4f);
  EXPECT_GT(std::abs(glm::dot(scene.player->transform().rotation(), scene.spots[3]->rotation())),
            0.9999f);
  EXPECT_EQ(c.CL, scene.levels[3]);
  EXPECT_TRUE(c.CL->activeSelf());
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
  testing::internal::CaptureStderr();
  if (std::string(p.scene) == "Level1") {
    LoadLevel(1);
  } else {
    Load(p.scene, [&](bl::Scene&) {
      if (std::string(p.scene) == "DestructionLevels")
        BuildDestruction(scene);
      else
        BuildBalloon(scene);
    });
    Step(1);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("back to the main menu"), std::string::npos) << err;
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "MainMenu");
  EXPECT_TRUE(EventTexts(bl::ProgressionStatus::Start).empty());
  Step(10);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadStoredProgress,
    testing::Values(BadProgress{"CareerLevel42", 1, 42, "Level1"},
                    BadProgress{"CareerLevel0", 1, 0, "Level1"},
                    BadProgress{"CareerLevelNegative", 1, -3, "Level1"},
                    BadProgress{"UnknownMode", 7, 1, "Level1"},
                    BadProgress{"DestructionInCareerScene", 2, 1, "Level1"},
                    BadProgress{"BalloonInCareerScene", 3, 1, "Level1"},
                    BadProgress{"DestructionLevel11", 2, 11, "DestructionLevels"},
                    BadProgress{"BalloonLevel42", 3, 42, "BalloonMode 2"},
                    BadProgress{"BalloonLevel0", 3, 0, "BalloonMode 2"}),
    [](const testing::TestParamInfo<BadProgress>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace gameplay_test
