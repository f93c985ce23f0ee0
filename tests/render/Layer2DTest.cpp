/*
 * Draws quads, sprites and text straight through the renderer, with no scene or camera, and judges
 * them mostly by counting pixels that are no longer black. The draws go between Begin and End, and
 * End reads the frame back for At and CountDiffering. Expected counts come from the rects' own
 * areas, with some slack for their edges. The renderer is shared with other tests, so textures
 * made here stay in it unless they are destroyed.
 */
#include "platform/scene/Sprites.h"
#include "render/GlFixture.h"

namespace bl::test {
namespace {

// What a pixel holds when nothing was drawn on it. CountDiffering compares red, green and blue
// only, so the alpha here plays no part.
constexpr Rgba kBlack{0, 0, 0, 255};

class Layer2DTest : public GlTest {};

TEST_F(Layer2DTest, RadialFillOfAQuarterCoversTheTopRightQuarter) {
  // 160x160 white square at (80, 10); filled a quarter from the top, clockwise.
  Begin();
  gfx::QuadStyle s;
  s.fill = gfx::FillMethod::Radial360;
  s.fillAmount = 0.25f;
  renderer->DrawQuad(gfx::Rect2D{{80, 10}, {160, 160}}, s);
  End("radial_quarter.png");
  const int total = CountDiffering(0, 0, 320, 180, kBlack);
  // The quarter is 6400 pixels, and the slack of 320 is two rows of the square.
  EXPECT_NEAR(total, 160 * 160 / 4, 160 * 2) << "a quarter of the square's area";
  EXPECT_GT(CountDiffering(160, 10, 240, 90, kBlack), 80 * 80 - 160)
      << "the top-right quarter is full";
  // The same count for the whole image and for the quarter leaves no pixel for anywhere else.
  EXPECT_EQ(total, CountDiffering(160, 10, 240, 90, kBlack)) << "nothing outside it";
}

TEST_F(Layer2DTest, FillMethodsCoverTheirShareOfTheRect) {
  struct Case {
    gfx::FillMethod method;
    gfx::FillOrigin origin;
    bool clockwise;
    float amount;
    int x0, y0, x1, y1;  // the part that must be covered, in a 100x100 rect at (0, 0)
  };
  // Rows count downwards, and the default vertical origin is the bottom, so 0.6 covers rows 40 to
  // 99 of 100. A radial half from the top covers the right side when clockwise and the left side
  // when not; starting from the bottom swaps the sides again.
  const Case cases[] = {
      {gfx::FillMethod::Horizontal, gfx::FillOrigin::Default, true, 0.3f, 0, 0, 30, 100},
      {gfx::FillMethod::Horizontal, gfx::FillOrigin::Right, true, 0.3f, 70, 0, 100, 100},
      {gfx::FillMethod::Vertical, gfx::FillOrigin::Default, true, 0.6f, 0, 40, 100, 100},
      {gfx::FillMethod::Vertical, gfx::FillOrigin::Top, true, 0.6f, 0, 0, 100, 60},
      {gfx::FillMethod::Radial360, gfx::FillOrigin::Default, true, 0.5f, 50, 0, 100, 100},
      {gfx::FillMethod::Radial360, gfx::FillOrigin::Default, false, 0.5f, 0, 0, 50, 100},
      {gfx::FillMethod::Radial360, gfx::FillOrigin::Bottom, true, 0.5f, 0, 0, 50, 100},
      {gfx::FillMethod::Radial360, gfx::FillOrigin::Default, true, 1.0f, 0, 0, 100, 100},
  };
  for (const auto& c : cases) {
    Begin();
    gfx::QuadStyle s;
    s.fill = c.method;
    s.fillOrigin = c.origin;
    s.fillClockwise = c.clockwise;
    s.fillAmount = c.amount;
    renderer->DrawQuad(gfx::Rect2D{{0, 0}, {100, 100}}, s);
    End();
    const int area = (c.x1 - c.x0) * (c.y1 - c.y0);
    const int inside = CountDiffering(c.x0, c.y0, c.x1, c.y1, kBlack);
    SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << int(c.origin)
                                    << " cw " << c.clockwise << " amount " << c.amount);
    // 110 is just over one 100 pixel edge, so a border may be off by one line of pixels but not by
    // two.
    EXPECT_GT(inside, area - 110);
    // Taking the covered part from the count of the whole image leaves what was painted outside
    // it.
    EXPECT_LT(CountDiffering(0, 0, 320, 180, kBlack) - inside, 110) << "spill outside";
  }
  // Empty fill draws nothing at all.
  Begin();
  gfx::QuadStyle none;
  none.fill = gfx::FillMethod::Radial360;
  none.fillAmount = 0.0f;
  renderer->DrawQuad(gfx::Rect2D{{0, 0}, {100, 100}}, none);
  End();
  EXPECT_EQ(CountDiffering(0, 0, 320, 180, kBlack), 0);
}

TEST_F(Layer2DTest, LaterQuadsDrawOverEarlierOnesAndSpritesShowTheirPixels) {
  // A 2x1 sprite: left red, right blue, drawn sharp.
  const std::vector<uint8_t> px{255, 0, 0, 255, 0, 0, 255, 255};
  const gfx::TextureId tex = renderer->CreateTexture(2, 1, px, false);
  ASSERT_NE(tex, gfx::kNoTexture);
  Begin();
  gfx::QuadStyle green;
  green.color = {0, 1, 0, 1};
  gfx::QuadStyle sprite;
  sprite.texture = tex;
  renderer->DrawQuad(gfx::Rect2D{{0, 0}, {100, 100}}, green);
  renderer->DrawQuad(gfx::Rect2D{{50, 0}, {100, 100}}, sprite);  // over green's right half
  renderer->DrawQuad(gfx::Rect2D{{120, 0}, {60, 60}}, green);    // over the sprite again
  End("order.png");
  // The sprite starts at x = 50 and is 100 wide, so x = 70 is in its red half, 50 to 99, and x =
  // 110 in its blue half, 100 to 149. At x = 20 there is only the green quad.
  const Rgba left = At(20, 50), spriteLeft = At(70, 50), spriteRight = At(110, 50),
             top = At(150, 30);
  EXPECT_GT(left.g, 250);
  EXPECT_GT(spriteLeft.r, 250) << "the sprite covers the first quad";
  EXPECT_LT(spriteLeft.g, 5);
  EXPECT_GT(spriteRight.b, 250);
  EXPECT_GT(top.g, 250) << "the third quad covers the sprite";
  // The renderer lives on after this test, so the texture has to be given back by hand.
  renderer->DestroyTexture(tex);
}

TEST_F(Layer2DTest, RotationTurnsClockwiseAboutThePivot) {
  // A 100x20 bar centred at (160, 90), turned 90 degrees: it now stands upright.
  Begin();
  // The position is the top-left corner before turning, so the pivot is (110 + 50, 80 + 10) =
  // (160, 90). Upright, the bar covers x 150 to 170 and y 40 to 140, or 2000 pixels, of which 80
  // may be lost at the edges.
  renderer->DrawQuad(gfx::Rect2D{{110, 80}, {100, 20}, {0.5f, 0.5f}, 90.0f}, gfx::QuadStyle{});
  End();
  EXPECT_GT(CountDiffering(150, 40, 170, 140, kBlack), 20 * 100 - 80);
  EXPECT_EQ(CountDiffering(0, 0, 145, 180, kBlack), 0);
  // Turned 30 degrees about its left end, the right end goes down.
  Begin();
  renderer->DrawQuad(gfx::Rect2D{{100, 80}, {100, 4}, {0.0f, 0.5f}, 30.0f}, gfx::QuadStyle{});
  End();
  // The pivot is (100, 82), so the far end lands at about (100 + 100 * cos(30), 82 + 100 *
  // sin(30)) = (187, 132), inside this window.
  EXPECT_GT(CountDiffering(180, 120, 200, 140, kBlack), 0) << "right end below the start row";
  EXPECT_EQ(CountDiffering(100, 0, 320, 78, kBlack), 0) << "nothing above it";
}

TEST_F(Layer2DTest, TextChangesPixelsWhereItStandsAndNowhereElse) {
  ASSERT_NE(renderer->font(), nullptr) << "font at " << FontPath();
  Begin();
  gfx::TextStyle t;
  t.size = 32;
  renderer->DrawText("Busline 42", gfx::Rect2D{{20, 30}, {280, 40}}, t);
  End("text.png");
  const glm::vec2 m = renderer->MeasureText("Busline 42", 32);
  // Adding 1 after the cut to int takes in a last column or row that is only partly covered, which
  // the equal counts below depend on.
  const int inText = CountDiffering(20, 30, 20 + int(m.x) + 1, 30 + int(m.y) + 1, kBlack);
  EXPECT_GT(inText, 300) << "the letters are drawn";
  EXPECT_EQ(CountDiffering(0, 0, 320, 180, kBlack), inText) << "no pixel outside the text box";
  // Right-aligned, the same text moves to the rect's right edge.
  Begin();
  t.hAlign = gfx::HAlign::Right;
  renderer->DrawText("Busline 42", gfx::Rect2D{{20, 30}, {280, 40}}, t);
  End();
  // The rect ends at x = 20 + 280 = 300, so the text must begin no further left than 300 minus its
  // measured width, less one pixel for rounding.
  EXPECT_EQ(CountDiffering(0, 0, 300 - int(m.x) - 1, 180, kBlack), 0);
  EXPECT_GT(CountDiffering(300 - int(m.x) - 1, 30, 301, 70, kBlack), 300);
}

TEST_F(Layer2DTest, OutlineDrawsAroundTheLettersInItsColour) {
  Begin();
  gfx::TextStyle t;
  t.size = 40;
  t.color = {1, 1, 1, 1};
  t.outline = 2;
  t.outlineColor = {1, 0, 0, 1};
  renderer->DrawText("O", gfx::Rect2D{{100, 50}, {100, 60}}, t);
  End("outline.png");
  int red = 0, white = 0;
  for (int y = 40; y < 120; ++y)
    for (int x = 90; x < 200; ++x) {
      const Rgba p = At(x, y);
      // Where outline and letter blend, green lies between the two limits and the pixel goes into
      // neither count.
      if (p.r > 200 && p.g < 60) ++red;
      if (p.r > 200 && p.g > 200) ++white;
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(white, 50);
}

TEST_F(Layer2DTest, BadTexturesAreRefusedWithoutDrawingJunk) {
  // The first call gives 10 bytes where 4 * 4 * 4 = 64 are needed. The second has plenty of bytes
  // but no width, so each is refused for a reason of its own.
  EXPECT_EQ(renderer->CreateTexture(4, 4, std::vector<uint8_t>(10), true), gfx::kNoTexture);
  EXPECT_EQ(renderer->CreateTexture(0, 4, std::vector<uint8_t>(64), true), gfx::kNoTexture);
  Begin();
  gfx::QuadStyle s;
  // An id that belongs to no texture must drop the quad; drawing it plain white instead would
  // light up 100 * 100 pixels.
  s.texture = 9999;
  renderer->DrawQuad(gfx::Rect2D{{0, 0}, {100, 100}}, s);
  End();
  EXPECT_EQ(CountDiffering(0, 0, 320, 180, kBlack), 0);
}

TEST_F(Layer2DTest, SpriteTextureFollowsItsRevision) {
  const Sprite& sp = Sprites::Register("render_test_dot", 1, 1, {255, 0, 0, 255});
  const gfx::TextureId id = renderer->TextureFor(sp);
  auto draw = [&] {
    Begin();
    gfx::QuadStyle s;
    // Asks for the texture again in each frame and does not reuse id, because this call is where
    // pixels registered since the last frame are picked up.
    s.texture = renderer->TextureFor(*Sprites::Get("render_test_dot"));
    renderer->DrawQuad(gfx::Rect2D{{0, 0}, {10, 10}}, s);
    End();
    return At(5, 5);
  };
  EXPECT_GT(draw().r, 250);
  Sprites::Register("render_test_dot", 1, 1, {0, 0, 255, 255});
  const Rgba after = draw();
  EXPECT_GT(after.b, 250) << "new pixels uploaded";
  EXPECT_EQ(renderer->TextureFor(*Sprites::Get("render_test_dot")), id) << "same texture slot";
}

}  // namespace
}  // namespace bl::test
