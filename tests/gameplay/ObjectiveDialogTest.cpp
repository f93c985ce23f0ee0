/*
 * Checks what stands between loading a level and driving it: the objective dialog, the fade image
 * and the loading bar. The dialog holds the level until OK is tapped, which starts the game and
 * shows the stored control scheme. The fade and the bar are timed by running frames and reading
 * the image.
 */
#include "LevelFixture.h"
#include "gameplay/ObjectiveDialogScript.h"
#include "gameplay/blackImageScript.h"
#include "gameplay/loadingScript.h"

namespace gameplay_test {
namespace {

class ObjectiveDialog : public LevelFixture {};

TEST_F(ObjectiveDialog, HoldsTheLevelUntilOk) {
  LoadLevel(1);
  EXPECT_TRUE(Active("ObjectiveDialog"));
  for (bl::GameObject* b : Controller().GameButtons) EXPECT_FALSE(b->activeSelf()) << b->name();
  // Time alone must not start the level; only the tap below does.
  RunReal(3.0f);
  EXPECT_FALSE(GameplayScript::isGameStarted);

  Tap("OkButtonClicked");
  EXPECT_TRUE(SoundPlaying("buttonclick"));
  EXPECT_TRUE(GameplayScript::isGameStarted);
  EXPECT_FALSE(Active("ObjectiveDialog"));
  EXPECT_TRUE(Active("LeftButton"));
  EXPECT_TRUE(Active("RightButton"));
  EXPECT_FALSE(Active("Steering")) << "drive buttons are the default scheme";
  EXPECT_TRUE(Active("startEngin"));
  EXPECT_TRUE(Active("PauseButtonClicked"));
  Step(1);
  // One frame after OK the shown time has already left the full LevelTime, which proves the
  // countdown is running.
  EXPECT_NE(TextOf("TimeText"), GameplayScript::ToMinuteSeconds(Controller().LevelTime));
}

TEST_F(ObjectiveDialog, OkShowsTheStoredScheme) {
  // Stored before the load; scheme 2 swaps the left and right buttons for the wheel.
  bl::SettingsStore::SetInt("Controls", 2);
  LoadLevel(1);
  Tap("OkButtonClicked");
  EXPECT_FALSE(Active("LeftButton"));
  EXPECT_FALSE(Active("RightButton"));
  EXPECT_TRUE(Active("Steering"));
}

TEST_F(ObjectiveDialog, ShowObjectiveDialogOpensItAgain) {
  LoadLevel(1);
  Tap("OkButtonClicked");
  auto* script = bl::GameObject::FindObjectOfType<ObjectiveDialogScript>();
  ASSERT_NE(script, nullptr);
  script->ShowObjectiveDialog();
  EXPECT_TRUE(Active("ObjectiveDialog"));
  script->HideObjectiveDialog();
  EXPECT_FALSE(Active("ObjectiveDialog"));
}

TEST_F(ObjectiveDialog, FadeImagePlaysAndSwitchesItselfOff) {
  LoadLevel(1);
  GameplayScript& c = Controller();
  ASSERT_NE(c.blackImage, nullptr);
  EXPECT_FALSE(c.blackImage->activeSelf());
  c.blackImage->SetActive(true);  // as a checkpoint does
  Step(1);
  auto* image = c.blackImage->GetComponent<bl::ui::Image>();
  // One frame in, the image is still mostly opaque; within the next second it has faded and its
  // object is inactive.
  EXPECT_GT(image->color.a, 0.5f);
  RunReal(1.0f);
  EXPECT_FALSE(c.blackImage->activeSelf());

  c.blackImage->SetActive(true);
  // Ends the fade at once, without waiting for it to play out.
  c.blackImage->GetComponent<blackImageScript>()->disableImage();
  EXPECT_FALSE(c.blackImage->activeSelf());
}

TEST_F(ObjectiveDialog, LoadingBarFillsInAboutThreePointSevenGameSeconds) {
  bl::ui::Image* bar = nullptr;
  Load("Loading", [&](bl::Scene&) {
    auto* o = bl::GameObject::Create("Bar");
    bar = &o->AddComponent<bl::ui::Image>();
    // The bar has to start empty, as the fill amounts below are measured from zero.
    bar->setFillAmount(0.0f);
    o->AddComponent<loadingScript>().fill = bar;
  });
  Step(1);
  RunReal(1.0f);
  // A rate of 0.27 per second fills the bar in 1 / 0.27, about 3.7 s.
  EXPECT_NEAR(bar->fillAmount(), 0.27f, 0.01f);
  bl::Time::timeScale = 0.0f;
  RunReal(5.0f);
  EXPECT_NEAR(bar->fillAmount(), 0.27f, 0.01f) << "holds while the clock is stopped";
  bl::Time::timeScale = 1.0f;
  // The stopped 5 s do not count, so this makes 3.6 s of game time and a fill of about 0.97. The
  // next 0.2 s would pass 1 and is capped there.
  RunReal(2.6f);
  EXPECT_LT(bar->fillAmount(), 1.0f);
  RunReal(0.2f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  RunReal(2.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f) << "kept at full";
}

}  // namespace
}  // namespace gameplay_test
