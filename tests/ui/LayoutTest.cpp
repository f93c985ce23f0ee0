/*
 * Checks how window pixels become UI units and how anchors, pivots and transforms become
 * rectangles in those units. The canvas tests set the static screen size and compare the
 * conversions with worked numbers. The layout tests build objects under the fixture's canvas, set
 * their RectTransform, then read corners, pivots or hits. The screen size is shared by the whole
 * program, so a test without the fixture has to put 1920 x 1080 back itself before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/core/UiScale.h"
#include "platform/input/PointerSpace.h"
#include "ui/UiFixture.h"

using namespace bl;
using namespace bl::ui;

namespace {

void ExpectNear(glm::vec2 a, glm::vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

// Corners run clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right, 3 bottom
// right. The z is dropped.
glm::vec2 Corner(const RectTransform& rt, int i) {
  return glm::vec2(rt.GetWorldCorners()[static_cast<size_t>(i)]);
}

// The fixture's setup and teardown both set 1920 x 1080, so these tests can resize the screen
// without restoring it.
class Layout : public test::UiTest {};

// The 1920 x 1080 reference fits the window: 1080 units tall on a window of 16:9 or wider, 1920
// units across on a narrower one (4:3, a square), so controls in opposite corners never meet.
TEST(CanvasSpace, TheReferenceFitsTheWindowByHeightOrByWidthWhenNarrower) {
  struct Case {
    int w, h;
    glm::vec2 size;
    float scale;
  };
  // The scale is the smaller of w / 1920 and h / 1080, and the size is the window divided by it.
  // For 1024 x 768 that is 0.533 against 0.711, so the width decides and the height becomes 768 /
  // 0.533 = 1440.
  const Case cases[] = {
      {1920, 1080, {1920, 1080}, 1.0f},
      {1280, 720, {1920, 1080}, 720.0f / 1080.0f},
      {2400, 1080, {2400, 1080}, 1.0f},
      {2532, 1170, {1080.0f * 2532 / 1170, 1080}, 1170.0f / 1080.0f},
      {1024, 768, {1920, 1440}, 1024.0f / 1920.0f},
      {800, 800, {1920, 1920}, 800.0f / 1920.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Canvas::SetScreenSize(c.w, c.h);
    ExpectNear(Canvas::size(), c.size, 0.01f);
    EXPECT_NEAR(Canvas::scaleFactor(), c.scale, 1e-5f);
    // The OS's top-left pixel is the UI's top-left; its bottom-right is (width, 0).
    ExpectNear(Canvas::PixelsToUi({0, 0}), {0, c.size.y}, 0.01f);
    ExpectNear(Canvas::PixelsToUi({float(c.w), float(c.h)}), {c.size.x, 0}, 0.01f);
    // The point is off both axes and off the centre, so a swapped axis or a missing y flip in just
    // one direction would show.
    ExpectNear(Canvas::UiToPixels(Canvas::PixelsToUi({17, 33})), {17, 33});
    // Pointers land where the canvas says.
    const PointerSpace p = PointerSpace::ForWindow({float(c.w), float(c.h)});
    ExpectNear(p.ToUi({17, 33}), Canvas::PixelsToUi({17, 33}), 0.01f);
  }
  // No fixture teardown runs for a plain TEST, so the size is put back here for the tests that
  // follow.
  Canvas::SetScreenSize(1920, 1080);
}

// What a control measures on the glass, and how wide a fingertip is in UI units, on a few
// real screens; a density that is unknown or not a screen's gives neither.
TEST(CanvasSpace, ControlsMeasuredInMillimetresOnRealScreens) {
  struct Case {
    const char* what;
    glm::vec2 px;
    float dpi;
    float smallestButtonMm;  // 150 UI units
    float fingertipUnits;
  };
  // Millimetres are units * scale / dpi * 25.4. On the 4-inch phone the scale is 1136 / 1920 =
  // 0.592, so 150 units are 88.75 px, or 6.915 mm. The fingertip column works out at 9 mm of glass
  // on each real screen: 195.2 units * 0.592 / 326 * 25.4.
  const Case cases[] = {
      {"4-inch phone", {1136, 640}, 326, 6.915f, 195.2f},
      {"5-inch phone", {1280, 720}, 294, 8.639f, 156.3f},
      {"6.1-inch phone", {2532, 1170}, 460, 8.973f, 150.5f},
      {"24-inch monitor", {1920, 1080}, 92, 41.41f, 32.6f},
      {"no density reported", {1920, 1080}, 0, 0, 0},
      {"a placeholder density", {1920, 1080}, 1, 0, 0},
      {"an absurd density", {1920, 1080}, 20000, 0, 0},
      {"not a number", {1920, 1080}, std::nanf(""), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(UiScale::Millimetres(150.0f, c.px, c.dpi), c.smallestButtonMm, 0.01f);
    EXPECT_NEAR(UiScale::FingertipUnits(c.px, c.dpi), c.fingertipUnits, 0.1f);
  }
  // The drawing is sized by the window alone, whatever the density.
  UiScale::SetDisplayDpi(326);
  // 1136 x 640 is slightly narrower than 16:9, so the width sets the scale even here.
  Canvas::SetScreenSize(1136, 640);
  EXPECT_NEAR(Canvas::scaleFactor(), 1136.0f / 1920.0f, 1e-6f);
  // Zero counts as no density reported, which clears the shared value for later tests.
  UiScale::SetDisplayDpi(0);
  Canvas::SetScreenSize(1920, 1080);
}

TEST(CanvasSpace, AScreenSizeThatIsNotPositiveIsIgnored) {
  Canvas::SetScreenSize(1280, 720);
  // One bad side rejects the whole call; the good side is not taken on its own.
  Canvas::SetScreenSize(0, 720);
  Canvas::SetScreenSize(1280, -3);
  EXPECT_EQ(Canvas::screenSizePx(), glm::ivec2(1280, 720));
  Canvas::SetScreenSize(1920, 1080);
}

TEST_F(Layout, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    glm::vec2 bottomLeft, topRight;
  };
  // The size is the anchors' span of the parent plus sizeDelta, and the pivot sits at the anchor
  // point plus the position. In the last case the span is 1920 x 1080, less 100 x 80 is 1820 x
  // 1000, and centring it leaves 50 and 40 units at the edges.
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {910, 515}, {1010, 565}},
      {"top-right corner, inset",
       {1, 1},
       {1, 1},
       {1, 1},
       {-20, -30},
       {200, 100},
       {1700, 950},
       {1900, 1050}},
      {"bottom-left pivot moved",
       {0, 0},
       {0, 0},
       {0, 0},
       {40, 60},
       {300, 200},
       {40, 60},
       {340, 260}},
      {"left half, stretched", {0, 0}, {.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {960, 1080}},
      {"stretched with a bigger size",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-100, -80},
       {50, 40},
       {1870, 1040}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* o = GameObject::Create("w", canvas);
    auto& rt = o->AddComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.sizeDelta;
    ExpectNear(Corner(rt, 0), c.bottomLeft);
    ExpectNear(Corner(rt, 1), {c.bottomLeft.x, c.topRight.y});
    ExpectNear(Corner(rt, 2), c.topRight);
    ExpectNear(Corner(rt, 3), {c.topRight.x, c.bottomLeft.y});
    // The rectangle's own width and height carry no scale, so they match the corners only because
    // these objects are neither scaled nor turned.
    const Rect r = rt.rect();
    EXPECT_NEAR(r.width, c.topRight.x - c.bottomLeft.x, 1e-3f);
    EXPECT_NEAR(r.height, c.topRight.y - c.bottomLeft.y, 1e-3f);
  }
}

TEST_F(Layout, StretchLeavesTheInsetsWhateverThePivot) {
  for (glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(1.0f, 0.25f)}) {
    GameObject* o = GameObject::Create("panel", canvas);
    auto& rt = o->AddComponent<RectTransform>();
    rt.pivot = pivot;
    // The insets go left, bottom, right, top: the top-right corner is (1920 - 30, 1080 - 40).
    rt.Stretch(10, 20, 30, 40);
    ExpectNear(Corner(rt, 0), {10, 20});
    ExpectNear(Corner(rt, 2), {1890, 1040});
  }
}

TEST_F(Layout, AnchoredWidgetsFollowTheScreenEdgeOnAWiderWindow) {
  GameObject* o = GameObject::Create("pause", canvas);
  auto& rt = o->AddComponent<RectTransform>();
  rt.Place({1, 1}, {-20, -20}, {100, 100}, {1, 1});
  Canvas::SetScreenSize(2400, 1080);
  // The widget is not touched after the resize, so its corners have to come from the current
  // canvas size: 2400 - 20 = 2380.
  ExpectNear(Corner(rt, 2), {2380, 1060});
  Canvas::SetScreenSize(1280, 720);  // same shape as the reference: same UI place
  ExpectNear(Corner(rt, 2), {1900, 1060});
}

TEST_F(Layout, ChildrenLayOutInsideTheirParentsRectangle) {
  // Covers (100, 200) to (500, 500), the rectangle the expected numbers below are measured from.
  GameObject* panel = Widget("panel", nullptr, {100, 200}, {400, 300});
  GameObject* fill = GameObject::Create("fill", panel);
  auto& frt = fill->AddComponent<RectTransform>();
  frt.Stretch(10, 10, 10, 10);
  ExpectNear(Corner(frt, 0), {110, 210});
  ExpectNear(Corner(frt, 2), {490, 490});
  GameObject* badge = GameObject::Create("badge", panel);
  auto& brt = badge->AddComponent<RectTransform>();
  brt.Place({1, 1}, {0, 0}, {40, 40});  // centred on the parent's top-right corner
  ExpectNear(Corner(brt, 0), {480, 480});
  ExpectNear(brt.PivotPosition(), {500, 500});
  const Rect pr = brt.ParentRect();
  ExpectNear(pr.min(), {100, 200});
  ExpectNear(pr.max(), {500, 500});
  // An object with no RectTransform fills its parent.
  GameObject* group = GameObject::Create("group", panel);
  // The parent here is the plain group, so its rectangle has to be found further up, at the panel.
  GameObject* inGroup = GameObject::Create("inGroup", group);
  auto& irt = inGroup->AddComponent<RectTransform>();
  irt.Stretch();
  ExpectNear(Corner(irt, 0), {100, 200});
  ExpectNear(Corner(irt, 2), {500, 500});
}

TEST_F(Layout, TransformRotationScaleAndOffsetTurnTheRectangleAboutItsPivot) {
  GameObject* o = GameObject::Create("w", canvas);
  auto& rt = o->AddComponent<RectTransform>();
  rt.Place({0, 0}, {500, 500}, {100, 50});
  // Positive z turns counter-clockwise on screen (so the wheel's (0, 0, -angle) turns it
  // clockwise).
  o->transform().setLocalEulerAngles({0, 0, 90});
  // Bottom left is (-50, -25) from the pivot; a quarter turn makes that (25, -50), added to (500,
  // 500).
  ExpectNear(Corner(rt, 0), {525, 450});  // bottom-left swung down to the right
  ExpectNear(Corner(rt, 2), {475, 550});
  // Turn and scale are each undone before the next step, so every expectation shows one effect
  // alone.
  o->transform().setLocalEulerAngles({0, 0, 0});
  o->transform().setLocalScale({2, 2, 1});
  // Twice the half size (50, 25) is taken off the pivot at (500, 500).
  ExpectNear(Corner(rt, 0), {400, 450});
  o->transform().setLocalScale({1, 1, 1});
  // The local position is added to the anchored place: 500 + 30 and 500 - 40.
  o->transform().setLocalPosition({30, -40, 0});
  ExpectNear(rt.PivotPosition(), {530, 460});
}

TEST_F(Layout, AParentsTurnCarriesItsChildren) {
  GameObject* parent = Widget("parent", nullptr, {900, 500}, {200, 200});
  parent->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  // Moving the pivot to the centre would shift the rectangle, so the position moves by half the
  // size too and it still covers (900, 500) to (1100, 700).
  parent->GetComponent<RectTransform>()->anchoredPosition = {1000, 600};
  GameObject* child = GameObject::Create("child", parent);
  auto& crt = child->AddComponent<RectTransform>();
  crt.Place({1, 0.5f}, {0, 0}, {20, 20});  // on the parent's right edge
  ExpectNear(crt.PivotPosition(), {1100, 600});
  parent->transform().setLocalEulerAngles({0, 0, 90});
  // The child's offset of (100, 0) from the parent's pivot turns into (0, 100).
  ExpectNear(crt.PivotPosition(), {1000, 700});
}

TEST_F(Layout, ScreenToLocalUndoesTheMapAndHitsFollowTheTurnedShape) {
  GameObject* o = GameObject::Create("bar", canvas);
  auto& rt = o->AddComponent<RectTransform>();
  rt.Place({0, 0}, {1000, 500}, {400, 40});
  o->transform().setLocalEulerAngles({0, 0, 30});
  // Uneven scale together with a turn makes the order of the inverse steps matter.
  o->transform().setLocalScale({1.5f, 0.5f, 1});
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 local = rt.ScreenToLocal(Corner(rt, i));
    const Rect r = rt.rect();
    // Local points are measured from the pivot and before scaling, like rect(): corners 0 and 1
    // are on the left, 1 and 2 on the top.
    ExpectNear(local, {i < 2 ? r.x : r.x + r.width, (i == 1 || i == 2) ? r.y + r.height : r.y});
  }
  // 150 units along the bar's own axis is inside; the same distance along the screen's x
  // is off the turned bar.
  const float a = glm::radians(30.0f);
  EXPECT_TRUE(rt.ContainsScreenPoint(glm::vec2(1000, 500) + 150.0f * glm::vec2(cos(a), sin(a))));
  // The scaled bar reaches 300 units along its axis but only 10 to either side; this point is 150
  // * sin(30) = 75 units off the axis.
  EXPECT_FALSE(rt.ContainsScreenPoint({1150, 500}));
}

TEST_F(Layout, AFlatScaleHasNoInsideAndAFarLocalPoint) {
  GameObject* o = Widget("dialog", nullptr, {0, 0}, {500, 500});
  o->transform().setLocalScale({0, 0, 1});
  auto* rt = o->GetComponent<RectTransform>();
  // (0, 0) is the pivot, the very point the whole rectangle shrinks to, and still it is no hit.
  EXPECT_FALSE(rt->ContainsScreenPoint({0, 0}));
  EXPECT_TRUE(std::isinf(rt->ScreenToLocal({10, 10}).x));
}

TEST_F(Layout, TheWheelsCentreIsTheMidpointOfItsCornersOnAnyWindow) {
  GameObject* wheel = GameObject::Create("Steering", canvas);
  auto& rt = wheel->AddComponent<RectTransform>();
  rt.Place({0, 0}, {380, 330}, {420, 420});
  for (glm::ivec2 px : {glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
    Canvas::SetScreenSize(px.x, px.y);
    const auto c = rt.GetWorldCorners();
    // Corners are in UI units, not pixels, so the centre stays at (380, 330) on all three windows.
    ExpectNear((glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f, {380, 330});
    EXPECT_EQ(c[0].z, 0.0f);
  }
}

}  // namespace
