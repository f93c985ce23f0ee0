// The player's shadow setting, changed from the pause dialog of a Career level.
#include "CareerFixture.h"
#include "gameplay/SettingsKeys.h"
#include "platform/render/RenderQuality.h"
#include "platform/ui/Text.h"

namespace e2e {
namespace {

class GraphicsSetting : public CareerFixture {
 protected:
  // The quality settings are static and outlive the test, so they are put back here; otherwise the
  // next test in the same process would start with the shadows and view chosen in this one.
  void TearDown() override {
    bl::RenderQuality::shadows = bl::gfx::ShadowMode::Full;
    bl::RenderQuality::drawDistance = 0.0f;
    CareerFixture::TearDown();
  }
  std::string Caption(const std::string& button = "ShadowsButtonClicked") {
    return Obj("PauseDialog/Panel/" + button + "/Caption").GetComponent<bl::ui::Text>()->text;
  }
};

TEST_F(GraphicsSetting, ThePauseDialogCyclesTheShadowsAndTheLevelKeepsTheChoice) {
  LoadLevel1();
  EXPECT_EQ(bl::RenderQuality::shadows, bl::gfx::ShadowMode::Baked) << "the default";
  Tap("ObjectiveDialog/OkButtonClicked");
  Step(2);
  Tap("PauseButtonClicked");
  Step(2);
  EXPECT_EQ(Caption(), "SHADOWS: BAKED");
  Tap("PauseDialog/Panel/ShadowsButtonClicked");
  EXPECT_EQ(Caption(), "SHADOWS: FULL");
  EXPECT_EQ(bl::RenderQuality::shadows, bl::gfx::ShadowMode::Full) << "at once, in the dialog";
  // The fallback of -1 shows up a key that was never written.
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::Shadows, -1), keys::ShadowsFull);
  Tap("PauseDialog/Panel/ShadowsButtonClicked");
  EXPECT_EQ(Caption(), "SHADOWS: OFF");
  // The next level build reads the stored choice, and the dialog shows it.
  LoadLevel1();
  // Read straight after the load, before the dialog is opened, so the value and the captions come
  // from the level build and not from a tap.
  EXPECT_EQ(bl::RenderQuality::shadows, bl::gfx::ShadowMode::Off);
  EXPECT_EQ(Caption(), "SHADOWS: OFF");
  EXPECT_EQ(Caption("ViewButtonClicked"), "VIEW: NEAR");
  // NEAR is 170 and FAR is 0, so a draw distance of 0 goes with the longer view, not the shortest.
  EXPECT_EQ(bl::RenderQuality::drawDistance, 170.0f);
  Tap("ObjectiveDialog/OkButtonClicked");
  Step(2);
  Tap("PauseButtonClicked");
  Step(2);
  Tap("PauseDialog/Panel/ViewButtonClicked");
  EXPECT_EQ(Caption("ViewButtonClicked"), "VIEW: FAR");
  EXPECT_EQ(bl::RenderQuality::drawDistance, 0.0f);
}

}  // namespace
}  // namespace e2e
