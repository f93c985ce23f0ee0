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

}  // namespace
