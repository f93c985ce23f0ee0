// The driving HUD costs one draw: every font and sprite it shows shares the UI atlas.
#include <gtest/gtest.h>

#include <string>

#include "e2e/CareerFixture.h"
#include "e2e/DrawnGame.h"
#include "platform/ui/Canvas.h"

namespace e2e {
namespace {

class HudDrawTest : public CareerFixture {
 protected:
  void TearDown() override {
    bl::ui::Canvas::SetScreenSize(1280, 720);
    CareerFixture::TearDown();
  }
};

// Drawn from the level's first frame, as the game does: the objective dialog's big title takes
// its fonts first, and the HUD's own must still find room beside them. The boards that come and
// go during the drive are shown too.
TEST_F(HudDrawTest, Level1sDrivingHudIsOneDrawAfterTheObjectiveDialog) {
  DrawnGame view;
  if (!view.Open(1280, 720)) {
    if (!view.device) GTEST_SKIP() << "no GL context can be made here: " << view.error;
    FAIL() << view.error;
  }
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      Step(1);
      view.Draw();
    }
  };
  LoadLevel1();
  frames(10);
  ASSERT_TRUE(Active("ObjectiveDialog"));
  Tap("ObjectiveDialog/OkButtonClicked");
  Autopilot(true);
  frames(60);
  Obj("HUD/cha").SetActive(true);
  Obj("HUD/board").SetActive(true);
  frames(30);
  EXPECT_GT(view.renderer->stats().glyphs, 10) << "the HUD's text was drawn";
  EXPECT_GT(view.renderer->stats().quads2d, 20) << "and its pictures";
  EXPECT_EQ(view.renderer->stats().draws2d, 1) << "draws of the 2D layer";
}

}  // namespace
}  // namespace e2e
