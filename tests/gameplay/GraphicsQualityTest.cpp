/*
 * Follows the shadow and draw distance settings from the store, through GraphicsQuality, to the
 * static values in RenderQuality. Apply carries over what is stored, and the cycle calls store the
 * next choice and apply it at once. Unknown stored numbers must fall back to the defaults, baked
 * shadows and the near view.
 */
#include <gtest/gtest.h>

#include "gameplay/GraphicsQuality.h"
#include "gameplay/SettingsKeys.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/SettingsStore.h"

namespace {

using bl::gfx::ShadowMode;

class GraphicsQualityTest : public ::testing::Test {
 protected:
  // An empty in-memory store makes the defaults visible and keeps settings from passing between
  // tests.
  void SetUp() override {
    bl::SettingsStore::ResetForTests();
    bl::SettingsStore::OpenInMemory();
  }
  // The renderer values are static and would outlive the test, so they are put back by hand.
  void TearDown() override {
    bl::SettingsStore::ResetForTests();
    bl::RenderQuality::shadows = ShadowMode::Full;
    bl::RenderQuality::drawDistance = 0.0f;
  }
};

TEST_F(GraphicsQualityTest, TheStoredShadowSettingReachesTheRenderer) {
  struct Case {
    int stored;
    ShadowMode expected;
  };
  for (const Case& c :
       {Case{0, ShadowMode::Off}, Case{1, ShadowMode::Baked}, Case{2, ShadowMode::Full},
        Case{7, ShadowMode::Baked}, Case{-1, ShadowMode::Baked}}) {
    SCOPED_TRACE(c.stored);
    bl::SettingsStore::SetInt(keys::Shadows, c.stored);
    // Starts from a value other than the expected one, so the check passes only if Apply writes
    // it. Stored 2 expects Full and therefore starts from Off.
    bl::RenderQuality::shadows = ShadowMode::Full;
    if (c.expected == ShadowMode::Full) bl::RenderQuality::shadows = ShadowMode::Off;
    GraphicsQuality::Apply();
    EXPECT_EQ(bl::RenderQuality::shadows, c.expected);
  }
}

TEST_F(GraphicsQualityTest, TheButtonCyclesOffBakedFullAndStoresIt) {
  // With nothing stored the cycle starts at baked, so the first press gives full and the second
  // wraps round to off.
  EXPECT_EQ(GraphicsQuality::Shadows(), keys::ShadowsBaked) << "baked until the player chooses";
  EXPECT_EQ(GraphicsQuality::CycleShadows(), keys::ShadowsFull);
  EXPECT_EQ(bl::RenderQuality::shadows, ShadowMode::Full);
  EXPECT_EQ(GraphicsQuality::CycleShadows(), keys::ShadowsOff);
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::Shadows, -1), keys::ShadowsOff);
  // Two presses have written the same key by now, yet it counts as one pending change.
  EXPECT_EQ(bl::SettingsStore::PendingCount(), 1) << "saved at the frame's end like any setting";
  EXPECT_EQ(GraphicsQuality::CycleShadows(), keys::ShadowsBaked);
  EXPECT_STREQ(GraphicsQuality::ShadowsLabel(keys::ShadowsBaked), "SHADOWS: BAKED");
}

TEST_F(GraphicsQualityTest, TheViewIsNearUntilThePlayerAsksForFar) {
  GraphicsQuality::Apply();
  EXPECT_EQ(bl::RenderQuality::drawDistance, 170.0f) << "the default, for its frame cost";
  EXPECT_EQ(GraphicsQuality::CycleDrawDistance(), keys::DrawDistanceFar);
  EXPECT_EQ(bl::RenderQuality::drawDistance, 0.0f) << "as far as the camera sees";
  EXPECT_STREQ(GraphicsQuality::DrawDistanceLabel(GraphicsQuality::DrawDistance()), "VIEW: FAR");
  // Neither 37 nor the 200 below is the far value, so both resolve to the near view of 170.
  bl::SettingsStore::SetInt(keys::DrawDistance, 37);
  GraphicsQuality::Apply();
  EXPECT_EQ(bl::RenderQuality::drawDistance, 170.0f) << "a value the game never stores";
  bl::SettingsStore::SetInt(keys::DrawDistance, 200);
  GraphicsQuality::Apply();
  EXPECT_EQ(bl::RenderQuality::drawDistance, 170.0f) << "near as an older version stored it";
  EXPECT_STREQ(GraphicsQuality::DrawDistanceLabel(GraphicsQuality::DrawDistance()), "VIEW: NEAR");
}

}  // namespace
