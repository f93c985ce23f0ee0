/*
 * Checks that the dial turns the stored bus speed into a whole-number label and a needle angle. No
 * bus takes part: the tests write the speed to SettingsStore, run one frame and read the dial.
 */
#include <gtest/gtest.h>

#include "common/SceneFixture.h"
#include "controls/SpeedMeter.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"

using bl::GameObject;

namespace {

class SpeedMeterTest : public bl::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    bl::SettingsStore::ResetForTests();
    Load("Dial", [&](bl::Scene&) {
      GameObject* dial = GameObject::Create("SpeedMeter");
      meter = &dial->AddComponent<SpeedMeter>();
      meter->busSpeedText = &GameObject::Create("busSpeedText", dial)->AddComponent<bl::ui::Text>();
      meter->needle = &GameObject::Create("needle", dial)->transform();
    });
  }
  void TearDown() override {
    bl::SettingsStore::ResetForTests();
    SceneFixture::TearDown();
  }
  SpeedMeter* meter = nullptr;
};

// The fixture has emptied the store, so this covers the fallback when no speed was ever written.
TEST_F(SpeedMeterTest, NoStoredSpeedReadsZero) {
  Frames(1);
  EXPECT_EQ(meter->busSpeedText->text, "0");
  EXPECT_FLOAT_EQ(meter->needle->localEulerAngles().z, 0.0f);
}

TEST_F(SpeedMeterTest, LabelAndNeedleFollowTheStoredSpeed) {
  struct Case {
    float metresPerSecond;
    const char* label;
    float shown;
    float needle;  // degrees, negative is clockwise
  };
  // The shown value is three times the speed without its sign, and the needle turns -0.8 degrees
  // per shown unit. For 12.9 m/s that is 38.7, so the label reads 38 while the needle keeps the
  // fraction: -30.96 degrees.
  const Case cases[] = {
      {10.0f, "30", 30.0f, -24.0f},
      {-10.0f, "30", 30.0f, -24.0f},  // backwards reads the same
      {12.9f, "38", 38.7f, -30.96f},  // truncated, not rounded
      {0.2f, "0", 0.6f, -0.48f},
      {33.4f, "100", 100.2f, -80.16f},  // the needle is not limited
      {60.0f, "180", 180.0f, -144.0f},
  };
  for (const Case& c : cases) {
    bl::SettingsStore::SetFloat(keys::BusSpeed, c.metresPerSecond);
    // The dial picks up a new speed when a frame runs, so the write has to come first.
    Frames(1);
    SCOPED_TRACE(c.metresPerSecond);
    EXPECT_EQ(meter->busSpeedText->text, c.label);
    EXPECT_NEAR(meter->shownSpeed(), c.shown, 1e-3f);
    EXPECT_NEAR(meter->needleAngle(), c.needle, 1e-3f);
    // The transform reads its z back in 0..360.
    EXPECT_NEAR(meter->needle->localEulerAngles().z, 360.0f + c.needle, 1e-2f);
  }
}

}  // namespace
