/*
 * Draws the registered sprites in a grid on one UI canvas, then reads the rendered pixels back to
 * check that each picture left light marks in its own cell. The drawing has to come before the
 * sampling, and both loops must work out the same cell position.
 */
#include <gtest/gtest.h>

#include "content/art/SpriteFactory.h"
#include "ui/UiGlFixture.h"

using namespace bl;
using namespace bl::ui;
using art::SpriteFactory;

namespace {

using UiRender = test::UiDrawTest;

TEST_F(UiRender, EveryProceduralSpriteDraws) {
  SpriteFactory::RegisterAll();
  const auto& names = SpriteFactory::Names();
  GameObject* bg = Widget("bg", nullptr, {0, 0}, {1920, 1080});
  bg->GetComponent<Image>()->color = {0.2f, 0.24f, 0.3f, 1};
  // Nine across, so every picture fits on the 1920x1080 canvas.
  const int columns = 9;
  for (size_t i = 0; i < names.size(); ++i) {
    // The tenth sprite (i = 9) wraps to column 0, row 1: x = 40, y = 1080 - 520 = 560.
    const glm::vec2 at(40.0f + 210.0f * (i % columns), 1080.0f - 260.0f * (1 + i / columns));
    Image& img = *Widget(names[i], bg, at, {200, 200})->GetComponent<Image>();
    img.SetSprite(names[i]);
    img.preserveAspect = true;
  }
  Draw("sprites.png");
  for (size_t i = 0; i < names.size(); ++i) {
    const glm::vec2 at(40.0f + 210.0f * (i % columns), 1080.0f - 260.0f * (1 + i / columns));
    int light = 0;
    // Takes 49 x 49 samples per cell; the background's red of 0.2 is about 51, so it never counts
    // as light.
    for (float y = 4; y < 200; y += 4)
      for (float x = 4; x < 200; x += 4) light += AtUi(at + glm::vec2(x, y)).r > 200;
    EXPECT_GT(light, 30) << names[i];
  }
}

}  // namespace
