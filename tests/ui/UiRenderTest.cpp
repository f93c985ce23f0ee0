#include <gtest/gtest.h>

#include "platform/ui/Sdf.h"
#include "platform/ui/SpriteCanvas.h"
#include "platform/ui/Text.h"
#include "ui/UiGlFixture.h"

using namespace bl;
using namespace bl::ui;

namespace {

class UiRender : public test::UiDrawTest {
 protected:
  Image& Solid(const std::string& name, GameObject* parent, glm::vec2 pos, glm::vec2 size,
               glm::vec4 color) {
    auto& img = *Widget(name, parent, pos, size)->GetComponent<Image>();
    img.color = color;
    return img;
  }
};

const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(UiRender, FillsCoverTheirShareStartingWhereTheyShould) {
  // A 400-unit square (100 px) centred on the screen.
  const glm::vec2 lo(760, 340), mid(960, 540), hi(1160, 740);
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    glm::vec2 coverLo, coverHi;  // the part that must be covered
  };
  const Case cases[] = {
      {"radial 0.25 from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, mid, hi},
      {"radial 0.25 from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.25f, lo, mid},
      {"radial 0.25 from the right, anticlockwise", FillMethod::Radial360, 1, false, 0.25f, mid,
       hi},
      {"radial 0.25 from the left, anticlockwise", FillMethod::Radial360, 3, false, 0.25f, lo, mid},
      {"radial 0.5 from the top, clockwise", FillMethod::Radial360, 2, true, 0.5f, {960, 340}, hi},
      {"horizontal 0.3 from the left", FillMethod::Horizontal, 0, true, 0.3f, lo, {880, 740}},
      {"horizontal 0.3 from the right", FillMethod::Horizontal, 1, true, 0.3f, {1040, 340}, hi},
      {"vertical 0.6 from the top", FillMethod::Vertical, 1, true, 0.6f, {760, 500}, hi},
  };
  Image& img = Solid("fill", nullptr, lo, hi - lo, kRed);
  img.fillMethod = FillMethod::Radial360;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.setFillAmount(c.amount);
    Draw(c.origin == 2 && c.amount == 0.25f ? "radial_quarter.png" : "");
    const float cover = PixelArea(c.coverHi - c.coverLo);
    const int inside = Lit(c.coverLo, c.coverHi);
    EXPECT_GT(inside, cover - 60);
    EXPECT_LT(Lit({0, 0}, {1920, 1080}) - inside, 60) << "nothing beyond its share";
    EXPECT_NEAR(Lit(lo, hi), PixelArea(hi - lo) * c.amount, 100);
  }
  img.setFillAmount(0.0f);
  Draw();
  EXPECT_EQ(Lit({0, 0}, {1920, 1080}), 0);
}

TEST_F(UiRender, ALabelRendersItsTextInsideItsRectangleAsAligned) {
  GameObject* o = Widget("TimeText", nullptr, {360, 440}, {1200, 200}, false);
  auto& label = o->AddComponent<Text>();
  label.fontSize = 120;
  label.outline = true;
  label.text = "BUS 42";
  Draw("label.png");
  const int inside = Lit({360, 440}, {1560, 640});
  EXPECT_GT(inside, 600);
  EXPECT_EQ(Lit({0, 0}, {1920, 1080}), inside) << "nothing drawn outside the label";

  label.text = "";
  Draw();
  EXPECT_EQ(Lit({0, 0}, {1920, 1080}), 0);
  label.text = "1";
  Draw();
  const int one = Lit({360, 440}, {1560, 640});
  label.text = "88888";
  Draw();
  const int eights = Lit({360, 440}, {1560, 640});
  EXPECT_GT(eights, 3 * one) << "more letters, more ink";
  label.bold = true;
  Draw();
  EXPECT_GT(Lit({360, 440}, {1560, 640}), eights * 11 / 10) << "bold letters are heavier";
  label.bold = false;

  struct Case {
    TextAnchor anchor;
    glm::vec2 lo, hi;  // the quarter of the rectangle that holds all the ink
  };
  const Case cases[] = {{TextAnchor::UpperLeft, {360, 540}, {960, 640}},
                        {TextAnchor::LowerRight, {960, 440}, {1560, 540}},
                        {TextAnchor::MiddleLeft, {360, 440}, {960, 640}}};
  label.text = "ab";
  label.fontSize = 80;
  label.outline = false;
  for (const Case& c : cases) {
    label.alignment = c.anchor;
    Draw();
    const int all = Lit({0, 0}, {1920, 1080});
    EXPECT_GT(all, 50);
    EXPECT_EQ(Lit(c.lo, c.hi), all) << static_cast<int>(c.anchor);
  }
}

TEST_F(UiRender, LaterThingsCoverEarlierOnesAndInactiveOnesAreNotDrawn) {
  Image& back = Solid("back", nullptr, {0, 0}, {1920, 1080}, kRed);
  Image& front = Solid("front", nullptr, {800, 400}, {320, 280}, kGreen);
  Solid("child", &front.gameObject(), {0, 0}, {100, 100}, kBlue);  // covers its parent
  GameObject* top = MakeCanvas("Top", 3);
  Solid("onTop", top, {1500, 900}, {200, 100}, kBlue);
  // Made last in the hierarchy but sorted below everything.
  GameObject* under = MakeCanvas("Under", -2);
  Solid("underneath", under, {0, 0}, {1920, 1080}, kGreen);
  Draw("order.png");
  EXPECT_EQ(AtUi({100, 100}), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(AtUi({1000, 600}), glm::ivec4(0, 255, 0, 255));
  EXPECT_EQ(AtUi({850, 450}), glm::ivec4(0, 0, 255, 255));
  EXPECT_EQ(AtUi({1600, 950}), glm::ivec4(0, 0, 255, 255));

  front.gameObject().SetActive(false);  // takes its child with it
  top->SetActive(false);
  Draw();
  EXPECT_EQ(AtUi({850, 450}), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(AtUi({1600, 950}), glm::ivec4(255, 0, 0, 255));
  back.setEnabled(false);
  Draw();
  EXPECT_EQ(AtUi({100, 100}), glm::ivec4(0, 255, 0, 255));
}

TEST_F(UiRender, TurnedImagesAndPressedTintsAreDrawnAsTheyAre) {
  auto& button = LoggedButton("b", nullptr, {200, 200}, {200, 200});
  Image& bar = Solid("bar", nullptr, {0, 0}, {600, 40}, glm::vec4(1));
  bar.GetComponent<RectTransform>()->Place({0, 0}, {1200, 540}, {600, 40});
  bar.transform().setLocalEulerAngles({0, 0, 90});
  EventSystem::PointerDown(1, {300, 300});
  Draw();
  EXPECT_NEAR(AtUi({300, 300}).r, 0.78f * 255, 2);
  EXPECT_GT(AtUi({1200, 780}).r, 200);  // the bar stands upright
  EXPECT_EQ(AtUi({1450, 540}).r, 0);
  EventSystem::PointerUp(1, {300, 300});
  Draw();
  EXPECT_EQ(AtUi({300, 300}).r, 255);
  EXPECT_FALSE(button.pressed());
}

// Turned by any angle, inside a parent turned by any other, about pivots off the centre and
// from anchors off the middle: the rectangle's corners land where plain trigonometry puts them,
// and so does each quarter of its picture. (A three-cornered arrow turned by 30 degrees looks
// turned by -90, which once passed for the pictures being drawn wrongly.)
TEST_F(UiRender, PicturesTurnedByAnyAngleDrawEachQuarterWhereItBelongs) {
  // Four flat quarters: red top left, green top right, blue bottom left, white bottom right.
  constexpr int kSide = 16;
  const glm::vec4 kWhite{1, 1, 1, 1};
  SpriteCanvas quarters(kSide, kSide);
  const glm::vec4 colours[4] = {kRed, kGreen, kBlue, kWhite};
  for (int q = 0; q < 4; ++q) {
    const glm::vec2 centre((q % 2 ? 1.0f : -1.0f) * kSide / 4.0f,
                           (q < 2 ? 1.0f : -1.0f) * kSide / 4.0f);
    quarters.Paint([centre](glm::vec2 p) { return Sdf::Box(p - centre, glm::vec2(kSide / 4.0f)); },
                   colours[q]);
  }
  quarters.Register("test-quarters");

  struct Case {
    float parentTurn, childTurn;
    glm::vec2 parentPivot, childAnchor, childPivot;
  };
  const Case cases[] = {
      {0.0f, 30.0f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {0.0f, -45.0f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}},
      {30.0f, 0.0f, {0.5f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}},
      {45.0f, -60.0f, {0.0f, 0.0f}, {0.8f, 0.2f}, {1.0f, 0.5f}},
      {-135.0f, 10.0f, {0.2f, 0.8f}, {0.0f, 1.0f}, {0.3f, 0.9f}},
      {200.0f, 75.0f, {1.0f, 0.0f}, {0.25f, 0.75f}, {0.5f, 0.0f}},
      {90.0f, 90.0f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
  };
  const glm::vec2 parentAt(960, 540), parentSize(600, 400), childSize(320, 200);
  auto turn = [](glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return glm::vec2(c * v.x - s * v.y, s * v.x + c * v.y);  // counter-clockwise, y up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "parent " << c.parentTurn << ", child " << c.childTurn);
    GameObject* parent = Widget("parent", nullptr, {0, 0}, parentSize, false);
    parent->GetComponent<RectTransform>()->Place({0, 0}, parentAt, parentSize, c.parentPivot);
    parent->transform().setLocalEulerAngles({0, 0, c.parentTurn});
    GameObject* child = GameObject::Create("child", parent);
    auto& rt = child->AddComponent<RectTransform>();
    rt.Place(c.childAnchor, {0, 0}, childSize, c.childPivot);
    child->transform().setLocalEulerAngles({0, 0, c.childTurn});
    child->AddComponent<Image>().SetSprite("test-quarters");

    // A point of the child's rectangle, from its bottom-left corner, in UI space.
    const glm::vec2 pivotAt =
        parentAt + turn((c.childAnchor - c.parentPivot) * parentSize, c.parentTurn);
    auto at = [&](glm::vec2 fromCorner) {
      return pivotAt + turn(fromCorner - c.childPivot * childSize, c.parentTurn + c.childTurn);
    };
    const auto corners = rt.GetWorldCorners();
    const glm::vec2 expected[4] = {at({0, 0}), at({0, childSize.y}), at(childSize),
                                   at({childSize.x, 0})};
    for (int k = 0; k < 4; ++k)
      EXPECT_LT(glm::distance(glm::vec2(corners[k]), expected[k]), 0.01f) << "corner " << k;

    Draw(c.parentTurn == 45.0f ? "turned_quarters.png" : "");
    for (int q = 0; q < 4; ++q) {
      const glm::vec2 centre =
          at(childSize * glm::vec2(q % 2 ? 0.75f : 0.25f, q < 2 ? 0.75f : 0.25f));
      const glm::ivec4 px = AtUi(centre);
      const glm::ivec4 want = glm::ivec4(colours[q] * 255.0f);
      EXPECT_LT(glm::length(glm::vec3(px - want)), 12.0f)
          << "quarter " << q << " at " << centre.x << ", " << centre.y << " drew " << px.r << " "
          << px.g << " " << px.b;
    }
    bl::Destroy(parent);
    Frames(1);
  }
}

TEST_F(UiRender, SlicedPanelsKeepTheirCornersAtAnySize) {
  // 96 px with 30 px rounding inside a 40 px border, as a game's panel picture is drawn.
  constexpr float kBorder = 40.0f;
  SpriteCanvas picture(96, 96);
  picture.Paint([](glm::vec2 p) { return Sdf::RoundBox(p, glm::vec2(47.0f), 30.0f); },
                glm::vec4(1.0f));
  picture.Register("test-panel");
  Image& panel = Solid("panel", nullptr, {560, 440}, {800, 200}, glm::vec4(1));
  panel.SetSprite("test-panel");
  Draw();
  // Stretched whole, the 96-pixel picture's corner grows far across the wide panel.
  EXPECT_EQ(AtUi({600, 450}).r, 0);
  EXPECT_GT(AtUi({960, 540}).r, 250);
  panel.sliced = true;
  panel.sliceBorder = glm::vec4(kBorder);
  Draw("sliced_panel.png");
  EXPECT_GT(AtUi({600, 450}).r, 250);  // past the 30-unit rounding: straight edge
  EXPECT_EQ(AtUi({562, 442}).r, 0);    // the rounded corner itself
  EXPECT_GT(AtUi({960, 540}).r, 250);
  EXPECT_GT(AtUi({1355, 540}).r, 250);
}

// Only the texels with something to show are drawn: the picture is the same as the whole
// quad's to the pixel (the whole quad is still what a fill of 1 draws), turned or not.
TEST_F(UiRender, APictureDrawnOverItsTrimmedTexelsLooksTheSameAsTheWholeQuad) {
  // A small off-centre dot with a soft edge in a wide clear picture.
  SpriteCanvas dot(64, 32);
  dot.Paint([](glm::vec2 p) { return Sdf::Circle(p - glm::vec2(14.0f, -5.0f), 6.0f); }, kGreen);
  dot.Register("test-dot");
  for (float turn : {0.0f, 33.0f}) {
    SCOPED_TRACE(testing::Message() << "turned " << turn);
    Image& img = Solid("dot", nullptr, {700, 400}, {517, 263}, glm::vec4(1.0f, 0.5f, 1.0f, 0.8f));
    img.SetSprite("test-dot");
    img.transform().setLocalEulerAngles({0, 0, turn});
    img.fillMethod = FillMethod::Horizontal;
    img.setFillAmount(1.0f);
    Draw();
    const std::vector<uint8_t> whole = pixels;
    img.fillMethod = FillMethod::None;
    Draw();
    ASSERT_EQ(pixels.size(), whole.size());
    int differing = 0, lit = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      differing += std::abs(pixels[i] - whole[i]) > 1;
      lit += whole[i] > 8;
    }
    EXPECT_GT(lit, 200) << "the dot is drawn";
    EXPECT_EQ(differing, 0);
    Destroy(&img.gameObject());
  }
}

}  // namespace
