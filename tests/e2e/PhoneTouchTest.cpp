#include <gtest/gtest.h>

#include "e2e/CareerFixture.h"
#include "platform/core/UiScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace e2e {
namespace {

using bl::UiScale;
using bl::ui::Canvas;
using bl::ui::EventSystem;

class PhoneTouch : public CareerFixture {
 protected:
  void TearDown() override {
    UiScale::SetDisplayDpi(0.0f);
    Canvas::SetScreenSize(1920, 1080);
    CareerFixture::TearDown();
  }
  // The point 15 UI units (0.7 mm on the phone below) outside the control's rectangle, beyond
  // the side `dir` points to.
  glm::vec2 Beside(const std::string& name, glm::vec2 dir) {
    const auto c = Obj(name).GetComponent<bl::ui::RectTransform>()->GetWorldCorners();
    const glm::vec2 lo = glm::min(glm::vec2(c[0]), glm::vec2(c[2]));
    const glm::vec2 hi = glm::max(glm::vec2(c[0]), glm::vec2(c[2]));
    return (lo + hi) * 0.5f + dir * ((hi - lo) * 0.5f + 15.0f);
  }
};

// The driving HUD on a 4-inch phone (1136 x 640 at 326 dpi, its smallest buttons 6.9 mm, a
// fingertip 195 UI units): a finger that just misses a control narrower than that, on the road
// beside it, still presses it; on a desktop monitor's density the same point presses nothing,
// and a control a fingertip wide already keeps its rectangle.
TEST_F(PhoneTouch, AFingerJustBesideAHudControlPressesItOnASmallPhone) {
  Canvas::SetScreenSize(1136, 640);
  LoadLevel1();
  Tap("OkButtonClicked");
  Seconds(1.0f);
  const struct {
    const char* control;
    glm::vec2 side;
    bool reached;
  } cases[] = {
      {"PauseButtonClicked", {1, 0}, true},  // 160 units, toward the screen's right edge
      {"SetBrakeInput", {-1, 0}, true},      // the parking brake, 150, on the road to its left
      {"LeftButton", {0, -1}, false},        // 210, under it toward the bottom edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    const glm::vec2 at = Beside(c.control, c.side);
    ASSERT_EQ(EventSystem::HitGraphic(at), nullptr) << "the point is on the road";
    UiScale::SetDisplayDpi(96.0f);
    EXPECT_EQ(EventSystem::HitTest(at), nullptr);
    UiScale::SetDisplayDpi(326.0f);
    EXPECT_EQ(EventSystem::HitTest(at), c.reached ? &Obj(c.control) : nullptr);
  }
  // A real press there pauses the level.
  EventSystem::PointerDown(1, Beside("PauseButtonClicked", {1, 0}));
  EventSystem::PointerUp(1, Beside("PauseButtonClicked", {1, 0}));
  Step(2);
  EXPECT_TRUE(Active("PauseDialog"));
}

}  // namespace
}  // namespace e2e
