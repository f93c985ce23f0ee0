#include <gtest/gtest.h>

#include "e2e/CareerFixture.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace e2e {
namespace {

using bl::ui::Canvas;

struct Block {
  std::string name;
  glm::vec2 lo, hi;
};

// The HUD's outermost pictures (boards, buttons, dials) that are shown: what a player sees as
// separate things. Pictures inside another picture belong to it.
std::vector<Block> ShownBlocks(bl::GameObject& hud) {
  std::vector<Block> out;
  bl::ForEachInHierarchy(hud, [&](bl::GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    auto* rt = o.GetComponent<bl::ui::RectTransform>();
    if (!rt || !o.GetComponent<bl::ui::Image>()) return true;
    const auto c = rt->GetWorldCorners();
    Block b{o.name(), glm::vec2(c[0]), glm::vec2(c[0])};
    for (const auto& p : c) {
      b.lo = glm::min(b.lo, glm::vec2(p));
      b.hi = glm::max(b.hi, glm::vec2(p));
    }
    out.push_back(b);
    return false;
  });
  return out;
}

class HudLayoutTest : public CareerFixture, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    Canvas::SetScreenSize(1280, 720);
    CareerFixture::TearDown();
  }
};

// Phones from 4:3 tablets to 19.5:9, and the desktop's default window, in each control scheme.
// The boards that come and go during a level (riders on board, the guide to the stop) are shown
// together with the rest.
TEST_P(HudLayoutTest, NoTwoShownPartsOfTheDrivingHudOverlapOnAnyScreenShape) {
  bl::SettingsStore::SetInt(keys::Controls, GetParam());
  LoadLevel1();
  Tap("OkButtonClicked");
  Seconds(0.5f);
  // The scheme's own steering control is among what is checked.
  EXPECT_EQ(Active("Steering"), GetParam() == 2);
  EXPECT_EQ(Active("LeftButton"), GetParam() == 1);
  Obj("HUD/cha").SetActive(true);
  Obj("HUD/board").SetActive(true);
  const struct {
    int w, h;
  } screens[] = {{1280, 720}, {854, 480}, {1560, 720}, {2340, 1080}, {1024, 768}, {1000, 1000}};
  for (const auto& s : screens) {
    Canvas::SetScreenSize(s.w, s.h);
    Step(1);
    const auto blocks = ShownBlocks(Obj("HUD"));
    ASSERT_GT(blocks.size(), 10u);
    for (size_t i = 0; i < blocks.size(); ++i)
      for (size_t j = i + 1; j < blocks.size(); ++j) {
        const auto& a = blocks[i];
        const auto& b = blocks[j];
        const glm::vec2 lo = glm::max(a.lo, b.lo), hi = glm::min(a.hi, b.hi);
        // A pixel of touching edges is not an overlap.
        EXPECT_FALSE(hi.x - lo.x > 1.0f && hi.y - lo.y > 1.0f)
            << a.name << " and " << b.name << " overlap at " << s.w << "x" << s.h;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, HudLayoutTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Scheme" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
