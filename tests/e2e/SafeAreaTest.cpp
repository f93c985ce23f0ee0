/*
 * Loads level 1 and measures where the pictures of its driving HUD lie, to check that they follow
 * the canvas safe area. The insets are static state of the canvas, so the first test sets them
 * before the level loads and TearDown zeroes them, which lets the second test rely on having none.
 */
#include <gtest/gtest.h>

#include "e2e/CareerFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace e2e {
namespace {

using bl::ui::Canvas;

class SafeAreaTest : public CareerFixture {
 protected:
  void TearDown() override {
    Canvas::SetSafeArea(glm::vec4(0.0f));
    CareerFixture::TearDown();
  }

  // Every shown picture of the driving HUD, with where it lies in UI space.
  std::vector<std::pair<std::string, bl::ui::Rect>> HudPictures() {
    // The smallest and largest coordinates over the corners give an upright box around the
    // picture, whatever order the corners come in.
    std::vector<std::pair<std::string, bl::ui::Rect>> out;
    bl::ForEachInHierarchy(Obj("HUD"), [&](bl::GameObject& o) {
      if (!o.activeInHierarchy()) return false;
      auto* rt = o.GetComponent<bl::ui::RectTransform>();
      if (rt && o.GetComponent<bl::ui::Image>()) {
        const auto c = rt->GetWorldCorners();
        glm::vec2 lo(c[0]), hi(c[0]);
        for (const auto& p : c) {
          lo = glm::min(lo, glm::vec2(p));
          hi = glm::max(hi, glm::vec2(p));
        }
        out.push_back({o.name(), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}});
      }
      return true;
    });
    return out;
  }
};

TEST_F(SafeAreaTest, TheDrivingHudKeepsInsideAHundredUnitInsetOnEverySide) {
  Canvas::SetSafeArea({100.0f, 100.0f, 100.0f, 100.0f});
  LoadLevel1();
  Tap("OkButtonClicked");
  Seconds(1.0f);
  const glm::vec2 screen = Canvas::size();
  const auto pictures = HudPictures();
  // Without this an empty list would skip the loop and none of the bounds would be checked.
  ASSERT_GT(pictures.size(), 10u);
  bool nearLeft = false, nearRight = false, nearTop = false, nearBottom = false;
  for (const auto& [name, r] : pictures) {
    // Half a unit of slack absorbs rounding: a left edge at 99.6 passes, one at 99.4 fails.
    EXPECT_GE(r.x, 100.0f - 0.5f) << name;
    EXPECT_GE(r.y, 100.0f - 0.5f) << name;
    EXPECT_LE(r.x + r.width, screen.x - 100.0f + 0.5f) << name;
    EXPECT_LE(r.y + r.height, screen.y - 100.0f + 0.5f) << name;
    // Within 100 units of the inset counts as near, so a HUD bunched in the middle fails although
    // it is inside the bounds.
    nearLeft |= r.x < 200.0f;
    nearRight |= r.x + r.width > screen.x - 200.0f;
    nearBottom |= r.y < 200.0f;
    nearTop |= r.y + r.height > screen.y - 200.0f;
  }
  EXPECT_TRUE(nearLeft && nearRight && nearTop && nearBottom)
      << "the corners' widgets sit at the inset, not somewhere in the middle";
  // Still pressed where they are drawn.
  Tap("PauseButtonClicked");
  Step(2);
  EXPECT_TRUE(Active("PauseDialog"));
}

TEST_F(SafeAreaTest, WithoutInsetsTheHudReachesTheScreenEdges) {
  LoadLevel1();
  Tap("OkButtonClicked");
  Seconds(1.0f);
  // Starting this high makes the check below fail if no picture is found.
  float left = 1e9f;
  for (const auto& [name, r] : HudPictures()) left = std::min(left, r.x);
  EXPECT_LT(left, 100.0f);
}

}  // namespace
}  // namespace e2e
