/*
 * Checks the generated pictures by reading their RGBA bytes straight from the sprite registry,
 * without drawing anything. Most tests look only at alpha, which gives the shape: coverage,
 * symmetry, direction and free border. The dial's scale and the headlight pictures are compared by
 * colour as well. Registration runs again in nearly every test, so the tests rely on its being
 * repeatable, which one of them confirms through the revision number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "content/art/SpriteFactory.h"
#include "platform/scene/Sprites.h"

using namespace bl;
using art::SpriteFactory;

namespace {

// Pixels lie row by row, four bytes each with alpha last. Nothing is range-checked, so callers
// must keep x and y inside the picture.
int Alpha(const Sprite& s, int x, int y) {
  return s.rgba[(static_cast<size_t>(y) * s.width + x) * 4 + 3];
}

// Registers first, so that a test can run alone or in any order.
const Sprite& Get(const char* name) {
  SpriteFactory::RegisterAll();
  const Sprite* s = Sprites::Get(name);
  EXPECT_NE(s, nullptr) << name;
  return *s;
}

TEST(SpriteFactory, EveryPictureIsRegisteredWithSmoothEdgesAndRoomAroundIt) {
  SpriteFactory::RegisterAll();
  for (const std::string& name : SpriteFactory::Names()) {
    SCOPED_TRACE(name);
    const Sprite* s = Sprites::Get(name);
    ASSERT_NE(s, nullptr);
    // Checked before any pixel is read, because Alpha indexes the buffer by width and height.
    ASSERT_EQ(s->rgba.size(), static_cast<size_t>(s->width) * s->height * 4);
    int opaque = 0, clear = 0, edge = 0;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) {
        const int a = Alpha(*s, x, y);
        (a == 255 ? opaque : a == 0 ? clear : edge) += 1;
      }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
    EXPECT_GT(edge, 0) << "anti-aliased edges";
    // No shape is cut off by the picture's border.
    int borderMax = 0;
    for (int x = 0; x < s->width; ++x)
      borderMax = std::max({borderMax, Alpha(*s, x, 0), Alpha(*s, x, s->height - 1)});
    for (int y = 0; y < s->height; ++y)
      borderMax = std::max({borderMax, Alpha(*s, 0, y), Alpha(*s, s->width - 1, y)});
    // Soft edge pixels may touch the border, but none that is half opaque or more.
    EXPECT_LT(borderMax, 128);
  }
}

TEST(SpriteFactory, RegisteringAgainChangesNothing) {
  const Sprite& wheel = Get("steering-wheel");
  // Copied as a number, because wheel refers to the registered sprite and would show a new
  // revision too.
  const uint64_t revision = wheel.revision;
  SpriteFactory::RegisterAll();
  EXPECT_EQ(Sprites::Get("steering-wheel")->revision, revision);
}

TEST(SpriteFactory, ACircleCoversItsArea) {
  const Sprite& c = Get("circle");
  double sum = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) sum += Alpha(c, x, y) / 255.0;
  // The radius is 97% of half the width: a picture 100 wide would give 48.5 and an area of about
  // 7390 pixels. Edge pixels add their alpha as a fraction, so the sum approximates the true area
  // within 1%.
  const double expected = 3.14159265 * std::pow(0.97 * c.width / 2, 2);
  EXPECT_NEAR(sum, expected, expected * 0.01);
}

TEST(SpriteFactory, MirroredPicturesAreMirrorImages) {
  struct Pair {
    const char *a, *b;
    bool sideways;  // left-right mirror, else top-bottom
  };
  const Pair pairs[] = {{"arrow-left", "arrow-right", true},
                        {"arrow-up", "arrow-down", false},
                        {"indicator-left", "indicator-right", true}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.a);
    const Sprite& a = Get(p.a);
    const Sprite& b = Get(p.b);
    ASSERT_EQ(a.width, b.width);
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        // With a width of 8, column 0 is compared with column 7; the untouched axis keeps its
        // index.
        const int mx = p.sideways ? a.width - 1 - x : x, my = p.sideways ? y : a.height - 1 - y;
        worst = std::max(worst, std::abs(Alpha(a, x, y) - Alpha(b, mx, my)));
      }
    EXPECT_LE(worst, 2);
  }
}

TEST(SpriteFactory, ArrowsPointTheirWay) {
  // The tip of "arrow-right" reaches further right on the middle row than anywhere else.
  const Sprite& s = Get("arrow-right");
  // Gives the last column that is more than half opaque, or -1 for an empty row, which still
  // leaves the comparisons below meaningful.
  auto rightmost = [&](int y) {
    for (int x = s.width - 1; x >= 0; --x)
      if (Alpha(s, x, y) > 128) return x;
    return -1;
  };
  const int mid = rightmost(s.height / 2);
  EXPECT_GT(mid, rightmost(s.height / 4) + 10);
  EXPECT_GT(mid, rightmost(3 * s.height / 4) + 10);
}

TEST(SpriteFactory, TheNeedleOverlaysTheDialAndPointsUpFromItsCentre) {
  const Sprite& dial = Get("dial");
  const Sprite& needle = Get("needle");
  EXPECT_EQ(dial.width, needle.width);
  EXPECT_EQ(dial.height, needle.height);
  // Rows count downwards, so a fifth of the height lies above the hub and four fifths below it.
  const int cx = needle.width / 2;
  EXPECT_EQ(Alpha(needle, cx, needle.height / 2), 255);
  EXPECT_EQ(Alpha(needle, cx, needle.height / 5), 255);    // up the blade
  EXPECT_EQ(Alpha(needle, cx, needle.height * 4 / 5), 0);  // nothing below the hub
  EXPECT_EQ(Alpha(needle, needle.width / 5, needle.height / 2), 0);
}

TEST(SpriteFactory, TheDialsRedZoneIsAtTheTopOfTheScale) {
  // The scale runs clockwise from lower left (210 degrees) to lower right (-30 degrees).
  const Sprite& dial = Get("dial");
  // Samples at 90% of the half width. The sine is subtracted because rows grow downwards while
  // angles grow upwards: 90 degrees lands at the top middle.
  auto at = [&](float degrees) {
    const float a = degrees * 3.14159265f / 180.0f, r = 0.9f * dial.width / 2;
    const int x = static_cast<int>(dial.width / 2 + r * std::cos(a));
    const int y = static_cast<int>(dial.height / 2 - r * std::sin(a));
    const uint8_t* p = &dial.rgba[(static_cast<size_t>(y) * dial.width + x) * 4];
    return glm::ivec4(p[0], p[1], p[2], p[3]);
  };
  // 20 degrees must still be light and 0 already red, so the zone has to begin between the two.
  for (float low : {200.0f, 90.0f, 20.0f}) {
    EXPECT_GT(at(low).g, 200) << low;
    EXPECT_EQ(at(low).a, 255) << low;
  }
  for (float high : {0.0f, -20.0f}) {
    EXPECT_GT(at(high).r, 200) << high;
    EXPECT_LT(at(high).g, 80) << high;
  }
}

TEST(SpriteFactory, TheHeadlightButtonPicturesGoByTheirOwnNamesToo) {
  EXPECT_EQ(Get("light-on").rgba, Get("headlight").rgba);
  EXPECT_EQ(Get("light-of").rgba, Get("headlight-off").rgba);
  // Guards against the two checks above passing because all the pictures are the same.
  EXPECT_NE(Get("light-on").rgba, Get("light-of").rgba);
}

}  // namespace
