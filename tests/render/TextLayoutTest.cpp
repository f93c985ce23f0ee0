/*
 * Checks text from bytes to placed glyphs: decoding UTF-8, measuring, breaking lines, aligning a
 * block in a rect, and the atlases the glyphs are drawn from. The layout tests share one font,
 * loaded before the first of them and freed after the last, so atlases made in one test are still
 * there in the next. Expected positions come from Measure, Ascent and LineHeight rather than fixed
 * pixel numbers, so the checks follow the font's own metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"
#include "render/GlFixture.h"

namespace bl::gfx {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string why;
    // release hands ownership to the static pointer, so TearDownTestSuite has to delete it.
    font = Font::Load(test::FontPath(), &why).release();
    ASSERT_NE(font, nullptr) << why;
  }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }
  static Font* font;
};
Font* TextLayoutTest::font = nullptr;

TEST_F(TextLayoutTest, MeasureGrowsWithTextSizeAndLines) {
  EXPECT_EQ(TextLayout::Measure(*font, "", 32), glm::vec2(0.0f));
  const glm::vec2 one = TextLayout::Measure(*font, "Bus", 32);
  EXPECT_GT(one.x, 30.0f);
  EXPECT_NEAR(one.y, 32.0f, 0.5f) << "one line is the size tall";
  EXPECT_NEAR(TextLayout::Measure(*font, "Bus", 64).x, one.x * 2.0f, 1.0f);
  EXPECT_LT(TextLayout::Measure(*font, "iii", 32).x, TextLayout::Measure(*font, "WWW", 32).x);
  const glm::vec2 two = TextLayout::Measure(*font, "Bus\nStop", 32);
  // Two lines are the size plus one line step, not two line steps.
  EXPECT_NEAR(two.y, 32.0f + font->LineHeight(32), 0.5f);
  EXPECT_GT(two.x, one.x) << "the wider line counts";
  EXPECT_NEAR(TextLayout::Measure(*font, "Bus   ", 32).x, one.x, 0.01f) << "trailing spaces";
}

TEST_F(TextLayoutTest, WrapBreaksAtSpacesToFitTheWidth) {
  const std::string text = "the bus leaves the stop at noon";
  // Just wide enough for the first three words. The extra pixel keeps rounding from pushing
  // "leaves" to the next line.
  const float width = TextLayout::Measure(*font, "the bus leaves", 20).x + 1.0f;
  std::vector<TextLayout::Line> lines;
  TextLayout::BreakLines(*font, text, 20, width, lines);
  ASSERT_GE(lines.size(), 2u);
  for (const auto& l : lines) EXPECT_LE(l.width, width);
  // begin and end are offsets into the text with end exclusive, and the space at the break belongs
  // to neither the line nor its width.
  EXPECT_EQ(text.substr(lines[0].begin, lines[0].end - lines[0].begin), "the bus leaves");
  // A word wider than the rect stays whole on its own line.
  TextLayout::BreakLines(*font, "a Supercalifragilistic b", 20, 30.0f, lines);
  // The same vector is passed again, so BreakLines must replace the earlier lines rather than
  // append to them.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_GT(lines[1].width, 30.0f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRect) {
  struct Case {
    HAlign h;
    VAlign v;
    // 0 puts the block at the left or top, 1 at the right or bottom, and 0.5 splits the free space
    // evenly.
    float expectLeft, expectTop;  // fractions of the free space
  };
  const Case cases[] = {{HAlign::Left, VAlign::Top, 0, 0},
                        {HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
                        {HAlign::Right, VAlign::Bottom, 1, 1}};
  const glm::vec2 rect(300, 100);
  const glm::vec2 size = TextLayout::Measure(*font, "Ticket", 24);
  for (const auto& c : cases) {
    TextStyle s;
    s.size = 24;
    s.hAlign = c.h;
    s.vAlign = c.v;
    TextBlock b;
    TextLayout::Layout(*font, "Ticket", rect, s, b);
    ASSERT_EQ(b.glyphs.size(), 6u);
    // Starting far outside the rect lets the first glyph set both edges.
    float left = 1e9f, right = -1e9f;
    for (const auto& g : b.glyphs) {
      left = std::min(left, g.p0.x);
      right = std::max(right, g.p1.x);
    }
    // Glyph boxes sit within a pixel or two of the pen positions.
    EXPECT_NEAR(left, (rect.x - size.x) * c.expectLeft, 3.0f);
    // For a block 80 wide in the 300 wide rect, centring leaves 220 free, so the text runs from
    // 110 to 190.
    EXPECT_NEAR(right, (rect.x - size.x) * c.expectLeft + size.x, 3.0f);
    // The baseline lies one ascent below the top of the block. The bottom of the 'T' can be
    // compared with it because that letter has no descender.
    const float baseline = (rect.y - size.y) * c.expectTop + font->Ascent(24);
    EXPECT_NEAR(b.glyphs[0].p1.y, baseline, 1.5f) << "'T' stands on the baseline";
  }
}

TEST_F(TextLayoutTest, MalformedTextDecodesToReplacementsWithoutStalling) {
  struct Case {
    std::string bytes;
    std::vector<uint32_t> expect;
  };
  // A broken sequence costs one replacement for each of its bytes, and reading resumes straight
  // after: E2 82 cut short by 'A' gives two replacements and then the 'A'. Some literals are split
  // in two because a hex escape takes every hex digit that follows, so "\xFFA" would be read as a
  // single escape.
  const Case cases[] = {
      {"A\xC3\xA9", {'A', 0xE9}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xF0\x9F\x9A\x8C", {0x1F68C}},
      {"\xFF"
       "A",
       {Utf8::kReplacement, 'A'}},
      {"\xC3", {Utf8::kReplacement}},
      {"\xE2\x82"
       "A",
       {Utf8::kReplacement, Utf8::kReplacement, 'A'}},
      {"\xC0\xAF", {Utf8::kReplacement, Utf8::kReplacement}},
      {"\xED\xA0\x80", {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}},
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> got;
    // The loop has no step of its own: Next moves i forward. If it stayed put on a bad byte, the
    // loop would never end.
    for (size_t i = 0; i < c.bytes.size();) got.push_back(Utf8::Next(c.bytes, i));
    EXPECT_EQ(got, c.expect);
  }
  // Characters the font set lacks are drawn as '?', not dropped.
  EXPECT_EQ(font->GlyphSlot(0x1F68C), font->GlyphSlot('?'));
  // A character the font does have must not fall back to '?', even outside ASCII.
  EXPECT_NE(font->GlyphSlot(0xE9), font->GlyphSlot('?'));
  TextBlock b;
  TextLayout::Layout(*font, "\xFF\xFE", {100, 40}, TextStyle{}, b);
  EXPECT_EQ(b.glyphs.size(), 2u);
}

TEST_F(TextLayoutTest, AtlasesAreBakedPerSizeBucketAndReused) {
  const FontAtlas& a = font->AtlasFor(20);
  // Sizes round up to a bucket: 20 and 23.5 both use the 24 pixel atlas, while 500 is above them
  // all and gets the largest.
  EXPECT_EQ(a.pixelSize, 24);
  // Comparing addresses shows that the same atlas comes back, not an equal copy. The reference
  // must also survive the later request for another size, as its pixels are read after that.
  EXPECT_EQ(&font->AtlasFor(23.5f), &a);
  EXPECT_EQ(font->AtlasFor(500).pixelSize, Font::AtlasSizes().back());
  EXPECT_EQ(a.pixels.size(), static_cast<size_t>(a.width) * a.height);
  int inked = 0;
  // Counts pixels more than half covered, so an atlas that was allocated but left blank fails.
  for (auto p : a.pixels) inked += p > 128;
  EXPECT_GT(inked, 1000);
}

TEST(FontTest, MissingOrBrokenFontFilesGiveAReason) {
  std::string why;
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf", &why), nullptr);
  EXPECT_NE(why.find("/nonexistent/font.ttf"), std::string::npos);
  // A hundred equal bytes are no font, so this must fail on the content and put a new reason in
  // why.
  EXPECT_EQ(Font::FromMemory(std::vector<uint8_t>(100, 7), &why), nullptr);
  EXPECT_NE(why.find("TrueType"), std::string::npos);
  EXPECT_EQ(Font::FromMemory({}, &why), nullptr);
}

TEST_F(TextLayoutTest, OutlineAtlasGrowsEveryGlyphByItsRadius) {
  const FontAtlas& base = font->AtlasFor(32);
  const int slot = font->GlyphSlot('I');
  // Reads one atlas pixel, with x and y counted from the glyph's top left corner. Texture
  // coordinates times the atlas size give the pixel position, rounded because the float product
  // may fall just short of a whole number.
  auto coverage = [](const FontAtlas& a, const Glyph& g, int x, int y) {
    const int x0 = static_cast<int>(std::lround(g.uv0.x * a.width));
    const int y0 = static_cast<int>(std::lround(g.uv0.y * a.height));
    return static_cast<int>(a.pixels[static_cast<size_t>(y0 + y) * a.width + x0 + x]);
  };
  for (int radius : {1, 3}) {
    SCOPED_TRACE(radius);
    const FontAtlas& grown = font->OutlineAtlasFor(base, radius);
    EXPECT_NE(grown.id, base.id);
    EXPECT_EQ(&font->OutlineAtlasFor(base, radius), &grown) << "made once";
    const Glyph& g = base.glyphs[static_cast<size_t>(slot)];
    const Glyph& o = grown.glyphs[static_cast<size_t>(slot)];
    EXPECT_EQ(o.box0, g.box0 - glm::vec2(static_cast<float>(radius)));
    EXPECT_EQ(o.box1, g.box1 + glm::vec2(static_cast<float>(radius)));
    const int w = static_cast<int>(std::lround((o.uv1.x - o.uv0.x) * grown.width));
    const int h = static_cast<int>(std::lround((o.uv1.y - o.uv0.y) * grown.height));
    const int baseW = static_cast<int>(std::lround((g.uv1.x - g.uv0.x) * base.width));
    // The radius is added on both sides: a glyph 10 wide grows to 16 at radius 3. The edge checks
    // below rely on this width.
    ASSERT_EQ(w, baseW + 2 * radius);
    // The stem of an I fills its middle column: the grown copy reaches the rect's edges there
    // and stays the same opaque in the middle.
    int middleRow = 0;
    // Takes the strongest pixel of the middle column, so the exact row where the stem lies doesn't
    // matter.
    for (int y = 0; y < h; ++y) middleRow = std::max(middleRow, coverage(grown, o, w / 2, y));
    EXPECT_GT(middleRow, 200);
    int leftEdge = 0, rightEdge = 0;
    for (int y = 0; y < h; ++y) {
      // Any ink in the outermost columns is enough, since the outline may fade towards its rim.
      leftEdge = std::max(leftEdge, coverage(grown, o, 0, y));
      rightEdge = std::max(rightEdge, coverage(grown, o, w - 1, y));
    }
    EXPECT_GT(leftEdge, 0) << "grown out to the left";
    EXPECT_GT(rightEdge, 0) << "and to the right";
  }
}

}  // namespace
}  // namespace bl::gfx
