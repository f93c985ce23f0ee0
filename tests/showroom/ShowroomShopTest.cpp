/*
 * Plays the bus showroom inside the test process: it taps buttons by name, steps frames, and reads
 * the results from scene objects and the settings store. SetUp registers the sprites, the showroom
 * and an empty scene to leave for; Enter then loads the showroom and hands back its controller.
 * Cash lives in the settings store and not in the scene, so tests set it before Enter and can
 * still read it after the showroom has gone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "common/GameRunFixture.h"
#include "content/art/SpriteFactory.h"
#include "content/freemode/FreeModeScene.h"
#include "content/levelfile/LevelFiles.h"
#include "content/showroom/ShowroomScene.h"
#include "frontend/BusSelectionScriptNew.h"
#include "gameplay/SettingsKeys.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using bl::GameObject;
using bl::SettingsStore;

namespace {

// The showroom scene as it ships, in the test's own run.
class ShowroomShopTest : public bl::test::GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    art::SpriteFactory::RegisterAll();
    showroom::RegisterBusSelection();
    bl::SceneManager::Register("Elsewhere", [](bl::Scene&) { return true; });
  }
  BusSelectionScriptNew& Enter() {
    EXPECT_TRUE(bl::SceneManager::LoadSceneNow("BusSelection"));
    Step(1);
    auto* s = GameObject::FindObjectOfType<BusSelectionScriptNew>();
    // Throws because GoogleTest's ASSERT macros return without a value, which a function returning
    // a reference cannot do.
    if (!s) throw std::runtime_error("no showroom controller");
    return *s;
  }
  static std::string State(const std::string& part) {
    return GameObject::FindPath(part)->GetComponent<bl::Animator>()->currentState();
  }
};

TEST_F(ShowroomShopTest, TheCameraGlidesAFixedShareOfTheGapEachFrame) {
  // The share is speedFactor held between 0 and 1: 100 lands on the goal in one frame without
  // overshooting, and -3 stands still instead of moving away.
  const struct {
    float speedFactor;
    float share;  // of the remaining gap covered in one frame
  } cases[] = {{0.1f, 0.1f}, {100.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-3.0f, 0.0f}};
  for (const auto& c : cases) {
    BusSelectionScriptNew& s = Enter();
    s.speedFactor = c.speedFactor;
    Tap("rightButton");
    const glm::vec3 mount = s.cmra2->position();
    for (int frame = 0; frame < 3; ++frame) {
      const glm::vec3 before = s.transform().position();
      Step(1);
      // The gap is measured afresh each frame, so with a share of 0.1 it shrinks to 0.9, 0.81 and
      // then 0.729 of its first size.
      const glm::vec3 expected = before + (mount - before) * c.share;
      EXPECT_NEAR(glm::distance(s.transform().position(), expected), 0.0f, 1e-3f)
          << "speedFactor " << c.speedFactor << " frame " << frame;
      EXPECT_EQ(s.cmra->transform().position(), s.transform().position());
    }
  }
}

TEST_F(ShowroomShopTest, DialogsOpenAndCloseThroughShowAndClose) {
  SettingsStore::SetInt(keys::UserCash, 5000);
  Enter();
  EXPECT_EQ(State("Exitanim:1"), "Closed");
  Tap("rightButton");
  Tap("BuyButton");
  for (const char* part : {"Exitanim:0", "Exitanim:1"}) {
    auto* a = GameObject::FindPath(part)->GetComponent<bl::Animator>();
    EXPECT_TRUE(a->GetBool("Show"));
    EXPECT_FALSE(a->GetBool("Close"));
    // The state reads Shown straight after the tap, while the panel itself is still on its way.
    EXPECT_EQ(a->currentState(), "Shown");
  }
  // 5000 covers the price, so the other dialog must stay shut.
  EXPECT_EQ(State("Cashanim:1"), "Closed");
  // The panel slides in over frames rather than popping up.
  Step(3);
  // The panel's height runs down to 0 as it arrives; after three frames it must still be more than
  // 10 away.
  const float partWay = GameObject::FindPath("Exitanim:1")->transform().localPosition().y;
  EXPECT_GT(partWay, 10.0f);
  Seconds(0.5f);
  EXPECT_NEAR(GameObject::FindPath("Exitanim:1")->transform().localPosition().y, 0.0f, 0.01f);
  Tap("YesButtonClickedBuyDialog");
  EXPECT_EQ(State("Exitanim:1"), "Closed");
  EXPECT_TRUE(GameObject::FindPath("Exitanim:1")->GetComponent<bl::Animator>()->GetBool("Close"));
  // One step right of the first bus, the price charged is the first entry of the table.
  EXPECT_EQ(SettingsStore::GetInt(keys::UserCash, 0), 5000 - showroom::kBusPrices[0]);
}

// The game's own provider is ended by the scene load (the app's card system, not run here); an
// advertising service that answers late anyway must still pay once and touch nothing of the
// showroom that went.
TEST_F(ShowroomShopTest, AnAnswerArrivingAfterTheShowroomWentPaysOnceAndTouchesNothingOfIt) {
  // Starting from 7 and not 0 shows that the 500 is added to the purse and does not replace it.
  SettingsStore::SetInt(keys::UserCash, 7);
  Enter();
  Tap("VideoButton");
  ASSERT_TRUE(bl::RewardedVideo::IsShowing());
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Elsewhere"));
  // The extra 0.2 s carries the countdown past its end whatever the rounding of the frame times.
  Seconds(bl::RewardedVideo::kSeconds + 0.2f);
  EXPECT_FALSE(bl::RewardedVideo::IsShowing());
  EXPECT_EQ(SettingsStore::GetInt(keys::UserCash, 0), 507);
  // A further second would bring out a second payment.
  Seconds(1.0f);
  EXPECT_EQ(SettingsStore::GetInt(keys::UserCash, 0), 507);
}

TEST_F(ShowroomShopTest, AFreeDriveThatCannotBeBuiltLeavesTheShowroomUsable) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("busline-broken-map-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The text breaks off inside the word true, so it cannot be parsed. The temporary stream closes
  // at the end of this statement, which puts the file on disk before the scene is loaded.
  std::ofstream(dir / freemode::kMapFile) << "{\"format\": 1, \"name\": \"Town\", \"free\": tru";
  levelfile::LevelFiles::SetDirectory(dir.string());
  freemode::RegisterFreeMode();
  Enter();
  Tap("SelectButtonClicked");
  // The loading picture is up right after the tap; the frames below let the load fail, and the
  // picture must then be gone again.
  EXPECT_TRUE(GameObject::FindPath("Loading")->GetComponent<bl::ui::Image>()->enabled());
  Step(2);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "BusSelection");
  EXPECT_FALSE(GameObject::FindPath("Loading")->GetComponent<bl::ui::Image>()->enabled());
  EXPECT_FALSE(Active("Loading/Caption"));
  Tap("rightButton");
  // The directory is a static setting, so it is changed back before the folder it names is
  // deleted.
  levelfile::LevelFiles::SetDirectory("");
  fs::remove_all(dir);
}

TEST_F(ShowroomShopTest, AFullPurseStaysFull) {
  // The reward is 500 and there is room for only 100, so a plain addition would overflow int; the
  // purse must stop at the largest value.
  SettingsStore::SetInt(keys::UserCash, std::numeric_limits<int>::max() - 100);
  BusSelectionScriptNew& s = Enter();
  // Called directly with a watched answer, so no video has to be played.
  s.CompleteMethod(true);
  EXPECT_EQ(SettingsStore::GetInt(keys::UserCash, 0), std::numeric_limits<int>::max());
  EXPECT_EQ(s.cashText->text, std::to_string(std::numeric_limits<int>::max()));
}

}  // namespace
