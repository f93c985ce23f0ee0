/*
 * Drives the menu behaviours one at a time in small scenes built in code: the gliding menu camera,
 * the feed list, the level buttons and the environment choice. Each test wires a component's
 * fields inside the scene loader, lets frames pass or switches the object on, then reads the
 * resulting transforms, sprites, flags or settings. Pointers taken in the loader are used after it
 * returns, so they hold only while that scene stays loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "camera/MenuCamControl.h"
#include "common/SceneFixture.h"
#include "frontend/COFeed.h"
#include "frontend/EnvironmentHandler.h"
#include "frontend/LevelSelectionScript.h"
#include "gameplay/GameConstants.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Sprites.h"
#include "platform/scene/Templates.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using bl::GameObject;

class FrontendBehaviours : public bl::test::SceneFixture {
 protected:
  // Level locks and the chosen mode come from the settings, so each test gets an in-memory store
  // and writes just the keys it needs.
  void SetUp() override {
    SceneFixture::SetUp();
    bl::SettingsStore::ResetForTests();
    bl::SettingsStore::OpenInMemory();
  }
};

// The menu camera after one frame of gliding from the origin towards a mount 10 m away and
// turned 90 degrees.
struct GlideCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  float speedFactor;
  // Ten metres times the factor held to 0..1: 0.1 gives 1 m, 7 gives the whole 10 m.
  float expectedZ;
  // The same share of the 90 degree turn, so 0.1 gives 9 degrees.
  float expectedYaw;
};

class MenuCamGlide : public FrontendBehaviours, public testing::WithParamInterface<GlideCase> {};

TEST_P(MenuCamGlide, ClosesItsShareOfTheGapInOneFrame) {
  MenuCamControl* cam = nullptr;
  Load("Glide", [&](bl::Scene&) {
    GameObject* mount = GameObject::Create("Mount");
    mount->transform().setPosition({0, 0, 10});
    mount->transform().setEulerAngles({0, 90, 0});
    cam = &GameObject::Create("Main Camera")->AddComponent<MenuCamControl>();
    cam->currentMount = &mount->transform();
    cam->speedFactor = GetParam().speedFactor;
  });
  Frames(1);
  EXPECT_NEAR(cam->transform().position().z, GetParam().expectedZ, 1e-4f);
  EXPECT_NEAR(bl::QuatToEuler(cam->transform().rotation()).y, GetParam().expectedYaw, 1e-2f);
}

// The last three cases must leave the camera where it is. Not-a-number needs a case of its own
// because comparisons with it are false, so an ordinary clamp would let it through into the
// position.
INSTANTIATE_TEST_SUITE_P(
    Factors, MenuCamGlide,
    testing::Values(GlideCase{"Default", 0.1f, 1.0f, 9.0f}, GlideCase{"One", 1.0f, 10.0f, 90.0f},
                    GlideCase{"AboveOneActsAsOne", 7.0f, 10.0f, 90.0f},
                    GlideCase{"Zero", 0.0f, 0.0f, 0.0f}, GlideCase{"Negative", -2.0f, 0.0f, 0.0f},
                    GlideCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f}),
    [](const testing::TestParamInfo<GlideCase>& i) { return i.param.name; });

TEST_F(FrontendBehaviours, MenuCamNeverOvershootsItsMount) {
  MenuCamControl* cam = nullptr;
  Load("Glide", [&](bl::Scene&) {
    GameObject* mount = GameObject::Create("Mount");
    mount->transform().setPosition({0, 0, 10});
    cam = &GameObject::Create("Main Camera")->AddComponent<MenuCamControl>();
    cam->currentMount = &mount->transform();
  });
  float last = 0.0f;
  // At a tenth of the gap per frame, 10 m shrinks below the 1 mm tolerance after 88 frames, so 200
  // leave room to spare. The checks inside the loop catch a step back or past the mount on any
  // frame, not just at the end.
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    const float z = cam->transform().position().z;
    ASSERT_GE(z, last);
    ASSERT_LE(z, 10.0f);
    last = z;
  }
  EXPECT_NEAR(last, 10.0f, 1e-3f);
}

// A feed of items from a template with a photo and a caption, under a container.
class Feed : public FrontendBehaviours {
 protected:
  void SetUp() override {
    FrontendBehaviours::SetUp();
    // The tests find the picture and the caption by these child names.
    bl::Templates::Register("TestFeedItem", [](bl::Scene&) {
      GameObject* item = GameObject::Create("item");
      item->AddComponent<bl::ui::RectTransform>();
      GameObject::Create("newsimage", item)->AddComponent<bl::ui::Image>();
      GameObject::Create("newstext", item)->AddComponent<bl::ui::Text>();
      return item;
    });
    for (int i = 0; i < 10; ++i)
      photos.push_back(
          &bl::Sprites::Register("feed-photo-" + std::to_string(i), 1, 1, {0, 0, 0, 255}));
  }
  // Loads a scene with one feed of the given number of items and returns it already switched on.
  // Change photos before calling this, since the feed is given them here.
  COFeed& Build(int items) {
    COFeed* feed = nullptr;
    Load("Feed", [&](bl::Scene&) {
      GameObject* list = GameObject::Create("List");
      // Kept inactive while its fields are filled in, so that the feed is enabled only once its
      // container, template and item count are set.
      list->SetActive(false);
      auto& f = list->AddComponent<COFeed>();
      f.content = GameObject::Create("content", list);
      f.livefeedItemPrefab = "TestFeedItem";
      f.livefeedItemHeight = 120.0f;
      f.photos = photos;
      f.feedtemplate = &GameObject::Create("feedtemplate", list)->AddComponent<bl::ui::Image>();
      f.numItems = items;
      feed = &f;
    });
    feed->gameObject().SetActive(true);
    return *feed;
  }
  std::vector<const bl::Sprite*> photos;
};

TEST_F(Feed, NoItemsScalesTheTemplateFlat) {
  COFeed& feed = Build(0);
  EXPECT_EQ(feed.content->transform().childCount(), 0);
  EXPECT_EQ(feed.feedtemplate->transform().localScale(), glm::vec3(3.0f, 0.0f, 3.0f));
}

// Twelve items of height 120 stretch the template to 1440. Children count from 0, so child 3 lies
// at 3 x 120 = 360.
TEST_F(Feed, ItemsAreNumberedStackedAndReusePhotosFromTheTenth) {
  COFeed& feed = Build(12);
  bl::Transform& content = feed.content->transform();
  ASSERT_EQ(content.childCount(), 12);
  EXPECT_EQ(feed.feedtemplate->transform().localScale(), glm::vec3(3.0f, 1440.0f, 3.0f));
  bl::Transform* third = content.GetChild(3);
  EXPECT_EQ(third->gameObject().name(), "feeditem 3");
  EXPECT_EQ(third->localPosition(), glm::vec3(0.0f, 360.0f, 0.0f));
  EXPECT_EQ(third->Find("newstext")->gameObject().GetComponent<bl::ui::Text>()->text, "dummytext3");
  auto photoOf = [&](int i) {
    return content.GetChild(i)
        ->Find("newsimage")
        ->gameObject()
        .GetComponent<bl::ui::Image>()
        ->sprite;
  };
  // With ten photos, item 10 starts again at photo 0 and item 11 takes photo 1, while item 9 still
  // has its own.
  EXPECT_EQ(photoOf(10), photos[0]);
  EXPECT_EQ(photoOf(11), photos[1]);
  EXPECT_EQ(photoOf(9), photos[9]);
}

// Each enabling appends its items without clearing the earlier ones: 3 and 3 make 6.
TEST_F(Feed, EnablingAgainAddsASecondSet) {
  COFeed& feed = Build(3);
  feed.gameObject().SetActive(false);
  feed.gameObject().SetActive(true);
  EXPECT_EQ(feed.content->transform().childCount(), 6);
}

// Reuse starts at the tenth item and not at the end of the list, so with two photos item 3 has
// none to show and its sprite stays null.
TEST_F(Feed, FewerPhotosThanItemsLeavesTheRestBlankInsteadOfReadingPastTheEnd) {
  photos.resize(2);
  COFeed& feed = Build(4);
  bl::Transform& content = feed.content->transform();
  ASSERT_EQ(content.childCount(), 4);
  EXPECT_EQ(
      content.GetChild(3)->Find("newsimage")->gameObject().GetComponent<bl::ui::Image>()->sprite,
      nullptr);
}

// Locked level buttons do not react at all: their button behaviour is off.
TEST_F(FrontendBehaviours, LockedLevelsHaveTheirButtonsSwitchedOff) {
  bl::SettingsStore::SetInt(keys::CurrentMode, 3);
  // Two levels open in mode 3 means indices 0 and 1 are unlocked and 2 to 9 locked.
  bl::SettingsStore::SetInt(keys::TotalLevelsKey(3), 2);
  LevelSelectionScript* script = nullptr;
  Load("Levels", [&](bl::Scene&) {
    script = &GameObject::Create("Controller")->AddComponent<LevelSelectionScript>();
    for (int k = 0; k < 10; ++k) {
      GameObject* level = GameObject::Create("levls:" + std::to_string(k));
      level->AddComponent<bl::ui::Button>();
      // Buttons and locks are matched by index, so both lists must be filled in the same order.
      script->levls.push_back(level);
      script->locks.push_back(GameObject::Create("locks:" + std::to_string(k)));
    }
  });
  Frames(1);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(script->levls[k]->GetComponent<bl::ui::Button>()->enabled(), k < 2) << k;
    EXPECT_EQ(script->locks[k]->activeSelf(), k >= 2) << k;
  }
}

TEST_F(FrontendBehaviours, EveryEnvironmentLeadsToTheSameShowroom) {
  Load("Environments",
       [](bl::Scene&) { GameObject::Create("Handler")->AddComponent<EnvironmentHandler>(); });
  bl::SceneManager::Register("BusSelection", [](bl::Scene&) { return true; });
  auto* handler = GameObject::FindObjectOfType<EnvironmentHandler>();
  handler->EnvironmentButtonClicked(2);
  // The choice is stored by the click itself, while the scene change is looked for a frame later.
  EXPECT_EQ(GameConstants::enviormentNo, 2);
  Frames(1);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "BusSelection");
  // Choosing an environment must not write the mode selection setting.
  EXPECT_FALSE(bl::SettingsStore::HasKey(keys::ModeSelection));
}

}  // namespace
