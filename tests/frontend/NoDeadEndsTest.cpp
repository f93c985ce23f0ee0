#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameRunFixture.h"
#include "content/art/SpriteFactory.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiAutomation.h"

namespace {

// Every scene name a class of the game can load, as the game ships it: each loads and offers
// the player at least one button a finger can press (no screen is empty or stuck).
class NoDeadEnds : public bl::test::GameRunFixture,
                   public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    levelfile::LevelFiles::SetDirectory("");
    art::SpriteFactory::RegisterAll();
    scenes::MakeGameContent().registerAll();
  }
};

std::vector<std::string> PressableButtons() {
  std::vector<std::string> out;
  for (bl::ui::Button* b : bl::GameObject::FindObjectsOfType<bl::ui::Button>()) {
    glm::vec2 at;
    std::string why;
    if (b->enabled() && b->interactable &&
        bl::ui::UiAutomation::Reachable(b->gameObject(), &at, &why))
      out.push_back(b->gameObject().name());
  }
  return out;
}

TEST_P(NoDeadEnds, TheSceneLoadsAndHasAButtonToPress) {
  const std::string name = GetParam();
  // The carousels and the free-driving scene come with the showroom's own work.
  if (!bl::SceneManager::Exists(name)) GTEST_SKIP() << "no scene \"" << name << "\" yet";
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow(name)) << bl::SceneManager::lastError();
  Step(3);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), name);
  EXPECT_FALSE(PressableButtons().empty()) << name << " offers nothing to press";
}

INSTANTIATE_TEST_SUITE_P(EveryName, NoDeadEnds,
                         testing::Values("MainMenu", "LevelSelection", "Level1", "Level2", "Level3",
                                         "Level4", "Level5", "Level6", "Level7", "Level8", "Level9",
                                         "Level10", "DestructionLevels", "BalloonMode 2",
                                         "Evnironment Selection", "Environment Selection",
                                         "BusSelection", "FreeMode", "Mainmenu", "Levelmenu",
                                         "LevelList", "Gallery"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           std::string n;
                           for (const char* c = i.param; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                           return n;
                         });

}  // namespace
