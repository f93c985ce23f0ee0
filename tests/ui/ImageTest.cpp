/*
 * Checks an Image widget's fill amount and sprite lookup, and the trim rectangle computed from raw
 * pixels. The widget tests work through a live Image on the fixture's canvas, setting a value and
 * reading back what was kept. The trim test needs no scene, only a byte buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/Sprites.h"
#include "ui/UiFixture.h"

using namespace bl;
using namespace bl::ui;

namespace {

class ImageTest : public test::UiTest {};

TEST_F(ImageTest, FillAmountIsKeptInZeroToOne) {
  auto& img = *Widget("bar", nullptr, {0, 0}, {100, 10})->GetComponent<Image>();
  struct Case {
    float in, out;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.7f, 1.0f}, {0.0f, 0.0f},
                        {1.0f, 1.0f},   {inf, 1.0f},   {-inf, 0.0f}};
  for (const Case& c : cases) {
    img.setFillAmount(c.in);
    EXPECT_EQ(img.fillAmount(), c.out) << c.in;
  }
  // The last case left the fill at 0, so 0.4 is set first: a kept value then differs from a reset
  // to 0 or 1.
  img.setFillAmount(0.4f);
  img.setFillAmount(std::nanf(""));  // reported; the bar keeps its fill
  EXPECT_EQ(img.fillAmount(), 0.4f);
}

TEST_F(ImageTest, ALoadingBarGrowingEveryFrameStopsFull) {
  auto& img = *Widget("fill", nullptr, {0, 0}, {100, 10})->GetComponent<Image>();
  img.setFillAmount(0.0f);
  // Each step adds 0.0045, so the bar is full after about 223 steps and the remaining ones push
  // against the limit.
  for (int i = 0; i < 300; ++i) img.setFillAmount(img.fillAmount() + 0.27f / 60.0f);
  EXPECT_EQ(img.fillAmount(), 1.0f);
}

TEST_F(ImageTest, SpritesAreSetByNameAndAnUnknownNameDrawsThePlainColour) {
  Sprites::Register("test-dot", 1, 1, {255, 0, 0, 255});
  auto& img = *Widget("icon", nullptr, {0, 0}, {10, 10})->GetComponent<Image>();
  img.SetSprite("test-dot");
  ASSERT_NE(img.sprite, nullptr);
  EXPECT_EQ(img.sprite->name, "test-dot");
  img.SetSprite("no-such-picture");
  EXPECT_EQ(img.sprite, nullptr);
}

}  // namespace

namespace {

// Where a picture has something to show, with a texel of clear margin for linear filtering.
TEST(SpriteRegionsTest, TheTrimHoldsEveryColouredTexelAndATexelOfMargin) {
  struct Case {
    const char* what;
    std::vector<glm::ivec2> coloured;  // in an 8x6 picture
    // Left, top, right, bottom, with right and bottom exclusive: texel (3, 2) gives 3-1, 2-1, 3+2,
    // 2+2.
    glm::ivec4 trim;
  };
  const Case cases[] = {
      {"nothing coloured: nothing to draw", {}, {0, 0, 0, 0}},
      {"one texel inside", {{3, 2}}, {2, 1, 5, 4}},
      {"two far apart", {{1, 1}, {5, 3}}, {0, 0, 7, 5}},
      {"at the corners: the margin stops at the edges", {{0, 0}, {7, 5}}, {0, 0, 8, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> rgba(8 * 6 * 4, 0);
    // Only the alpha byte is set; texel (3, 2) is byte (2 * 8 + 3) * 4 + 3 = 79.
    for (glm::ivec2 t : c.coloured) rgba[(t.y * 8 + t.x) * 4 + 3] = 1;  // barely there counts
    EXPECT_EQ(bl::SpriteRegions::Of(8, 6, rgba).trim, c.trim);
  }
  EXPECT_EQ(bl::SpriteRegions::Of(8, 6, {}).trim, glm::ivec4(0)) << "pixels of the wrong size";
}

}  // namespace
