#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SceneFixture.h"
#include "controls/BusComponentsScript.h"
#include "controls/LeftIndicator.h"
#include "controls/SironScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Sprites.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

using bl::GameObject;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class BusEquipmentTest : public bl::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    bl::Time::timeScale = 1.0f;
    // The headlight button's two pictures.
    for (const char* name : {"light-on", "light-of"})
      if (!bl::Sprites::Exists(name)) bl::Sprites::Register(name, 1, 1, {255, 255, 255, 255});
  }
  void TearDown() override {
    bl::Time::timeScale = 1.0f;
    SceneFixture::TearDown();
  }

  // The cab: two indicator lamps, the headlight beams, the horn and the tick, all as the
  // scene starts them (lamps lit so that they can be found, sounds off).
  void Build() {
    Load("Cab", [&](bl::Scene&) {
      left = GameObject::Create("Left-Ind");
      right = GameObject::Create("right-ind");
      beams = GameObject::Create("Headlight");
      GameObject* sounds = GameObject::Create("Sounds");
      tick = &sounds->AddComponent<bl::AudioSource>("indicator", true);
      tick->setEnabled(false);
      horn = &sounds->AddComponent<bl::AudioSource>("horn", true);
      horn->setEnabled(false);
      GameObject* button = GameObject::Create("headlightclicked");
      picture = &button->AddComponent<bl::ui::Image>();
      GameObject* cab = GameObject::Create("BusComponents");
      cab_ = &cab->AddComponent<BusComponentsScript>();
      cab_->horn = horn;
      cab_->indicator = tick;
      cab_->headlightonoff = picture;
    });
    Frames(1, kDt);
    ASSERT_EQ(cab_->LeftIndicator, left);
    ASSERT_EQ(cab_->rightIndicator, right);
    ASSERT_EQ(cab_->headlights, beams);
    // Lamps start dark in a level.
    left->SetActive(false);
    right->SetActive(false);
  }

  GameObject* left = nullptr;
  GameObject* right = nullptr;
  GameObject* beams = nullptr;
  bl::AudioSource* tick = nullptr;
  bl::AudioSource* horn = nullptr;
  bl::ui::Image* picture = nullptr;
  BusComponentsScript* cab_ = nullptr;
};

TEST_F(BusEquipmentTest, StartSetsEveryButtonToOne) {
  Build();
  EXPECT_EQ(cab_->leftIndicatorState, 1);
  EXPECT_EQ(cab_->rightIndicatorState, 1);
  EXPECT_EQ(cab_->emergencyindicatorstate, 1);
  EXPECT_EQ(cab_->headlightstate, 1);
}

TEST_F(BusEquipmentTest, IndicatorAndHazardPresses) {
  struct Case {
    std::string presses;  // L left, R right, H hazard
    bool leftLit, rightLit, ticking;
    int leftState, rightState, hazardState;
  };
  const std::vector<Case> cases = {
      {"L", true, false, true, 2, 1, 1},
      {"LL", false, false, false, 1, 1, 1},
      {"R", false, true, true, 1, 2, 1},
      {"RR", false, false, false, 1, 1, 1},
      // Left while right runs switches at once; only a lit side's own button turns it off.
      {"LR", false, true, true, 2, 2, 1},
      {"LRL", true, false, true, 2, 2, 1},
      {"LRLL", false, false, false, 1, 1, 1},
      {"HH", false, false, false, 1, 1, 1},
      {"H", true, true, true, 1, 1, 2},
      // One side during hazard lights: that side alone, the hazard button still on.
      {"HL", true, false, true, 2, 1, 2},
      {"HR", false, true, true, 1, 2, 2},
      // The next hazard press clears everything, both side buttons included.
      {"HLH", false, false, false, 1, 1, 1},
      {"LH", true, true, true, 2, 1, 2},
      {"LHH", false, false, false, 1, 1, 1},
      // A second left press during hazard takes the other branch: the right lamp is dark by
      // then, so everything goes off and the hazard state is cleared too.
      {"HLL", false, false, false, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Build();
    for (char p : c.presses) {
      if (p == 'L') cab_->leftIndicatorclicked();
      if (p == 'R') cab_->rightIndicatorclicked();
      if (p == 'H') cab_->emergencyindicatorclicked();
    }
    SCOPED_TRACE("presses " + c.presses);
    EXPECT_EQ(left->activeSelf(), c.leftLit);
    EXPECT_EQ(right->activeSelf(), c.rightLit);
    EXPECT_EQ(tick->enabled(), c.ticking);
    EXPECT_EQ(cab_->leftIndicatorState, c.leftState);
    EXPECT_EQ(cab_->rightIndicatorState, c.rightState);
    EXPECT_EQ(cab_->emergencyindicatorstate, c.hazardState);
  }
}

TEST_F(BusEquipmentTest, HeadlightButtonShowsTheNextAction) {
  Build();
  beams->SetActive(false);
  cab_->headlightclicked();
  EXPECT_TRUE(beams->activeSelf());
  ASSERT_NE(picture->sprite, nullptr);
  EXPECT_EQ(picture->sprite->name, "light-of");
  EXPECT_EQ(cab_->headlightstate, 2);
  cab_->headlightclicked();
  EXPECT_FALSE(beams->activeSelf());
  ASSERT_NE(picture->sprite, nullptr);
  EXPECT_EQ(picture->sprite->name, "light-on");
  EXPECT_EQ(cab_->headlightstate, 1);
  // A state the buttons never make leaves everything as it is.
  cab_->headlightstate = 7;
  cab_->headlightclicked();
  EXPECT_FALSE(beams->activeSelf());
  EXPECT_EQ(cab_->headlightstate, 7);
}

TEST_F(BusEquipmentTest, HornSoundsWhileHeld) {
  Build();
  cab_->HornbtnClickeddown();
  EXPECT_TRUE(horn->enabled());
  Frames(10, kDt);
  EXPECT_TRUE(horn->enabled());
  cab_->HornbtnClickedup();
  EXPECT_FALSE(horn->enabled());
}

TEST_F(BusEquipmentTest, HiddenLampsAreTakenFromTheScene) {
  // A lamp hidden at load is not found by name; the one the scene filled in is kept.
  Load("CabHidden", [&](bl::Scene&) {
    left = GameObject::Create("Left-Ind");
    left->SetActive(false);
    right = GameObject::Create("right-ind");
    beams = GameObject::Create("Headlight");
    cab_ = &GameObject::Create("BusComponents")->AddComponent<BusComponentsScript>();
    cab_->LeftIndicator = left;
  });
  Frames(1, kDt);
  EXPECT_EQ(cab_->LeftIndicator, left);
  cab_->leftIndicatorclicked();
  EXPECT_TRUE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf());
}

class BlinkTest : public bl::test::SceneFixture {};

TEST_F(BlinkTest, LampBlinksOnTheGameClock) {
  GameObject* lamp = nullptr;
  Load("Blink", [&](bl::Scene&) {
    GameObject* holder = GameObject::Create("Left-Ind");
    lamp = GameObject::Create("lamp", holder);
    holder->AddComponent<LeftIndicator>().leftIndicator = lamp;
  });
  bl::Time::timeScale = 1.0f;
  constexpr float dt = 0.01f;
  Frames(1, dt);
  // Sampled mid-way through each half period: 0.35 s lit, 0.35 s dark, over and over.
  float t = 0.01f;
  auto runTo = [&](float until) {
    while (t < until - 1e-4f) {
      Frames(1, dt);
      t += dt;
    }
  };
  for (int cycle = 0; cycle < 3; ++cycle) {
    const float start = cycle * 0.7f;
    runTo(start + 0.17f);
    EXPECT_TRUE(lamp->activeSelf()) << "cycle " << cycle;
    runTo(start + 0.52f);
    EXPECT_FALSE(lamp->activeSelf()) << "cycle " << cycle;
  }
  // Frozen while the clock is stopped.
  const bool lit = lamp->activeSelf();
  bl::Time::timeScale = 0.0f;
  Frames(200, dt);
  EXPECT_EQ(lamp->activeSelf(), lit);
  bl::Time::timeScale = 1.0f;
}

class SirenTest : public bl::test::SceneFixture {};

TEST_F(SirenTest, ButtonFacesAndSiren) {
  SironScript* s = nullptr;
  Load("Siren", [&](bl::Scene&) {
    s = &GameObject::Create("SironScript")->AddComponent<SironScript>();
    s->siren1 = GameObject::Create("Sirenbtn1");
    s->siren2 = GameObject::Create("Sirenbtn2");
    s->siren2->SetActive(false);
    s->siren = GameObject::Create("Siren");
    s->siren->SetActive(false);
  });
  s->Sirenbtn1();
  EXPECT_FALSE(s->siren1->activeSelf());
  EXPECT_TRUE(s->siren2->activeSelf());
  EXPECT_TRUE(s->siren->activeSelf());
  s->Sirenbtn2();
  EXPECT_TRUE(s->siren1->activeSelf());
  EXPECT_FALSE(s->siren2->activeSelf());
  EXPECT_FALSE(s->siren->activeSelf());
}

}  // namespace
