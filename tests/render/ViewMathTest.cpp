#include <gtest/gtest.h>

#include "platform/core/MathUtil.h"
#include "platform/render/Frustum.h"
#include "platform/render/ViewMath.h"

namespace bl::gfx {
namespace {

TEST(ViewMathTest, GameAxesMapToTheScreenTheWayAPlayerSeesThem) {
  CameraView v;  // at the origin, facing +Z
  const glm::vec2 screen(200, 100);
  struct Case {
    glm::vec3 world;
    float x, y;  // expected side of the centre: -1, 0, +1 (y down)
  };
  const Case cases[] = {{{0, 0, 10}, 0, 0},
                        {{3, 0, 10}, 1, 0},
                        {{-3, 0, 10}, -1, 0},
                        {{0, 3, 10}, 0, -1},
                        {{0, -3, 10}, 0, 1}};
  for (const auto& c : cases) {
    const glm::vec3 s = ViewMath::WorldToScreen(v, screen, c.world);
    EXPECT_NEAR(s.z, c.world.z, 1e-4f);
    auto side = [](float d) { return d > 0.5f ? 1.0f : d < -0.5f ? -1.0f : 0.0f; };
    EXPECT_EQ(side(s.x - 100), c.x) << c.world.x << "," << c.world.y;
    EXPECT_EQ(side(s.y - 50), c.y) << c.world.x << "," << c.world.y;
  }
  // Yaw 90 turns the camera right: +X is now straight ahead.
  v.rotation = AngleAxis(90.0f, {0, 1, 0});
  const glm::vec3 s = ViewMath::WorldToScreen(v, screen, {10, 0, 0});
  EXPECT_NEAR(s.x, 100, 1e-3f);
  EXPECT_NEAR(s.z, 10, 1e-3f);
}

TEST(ViewMathTest, ScreenRayGoesBackThroughTheProjectedPoint) {
  CameraView v;
  v.position = {2, 5, -8};
  v.rotation = LookRotation(glm::vec3(0, 0, 0) - v.position);
  v.fieldOfView = 50;
  const glm::vec2 screen(640, 360);
  const glm::vec3 target(1, 0.5f, 3);
  const glm::vec3 s = ViewMath::WorldToScreen(v, screen, target);
  const glm::vec3 ray = ViewMath::ScreenRay(v, screen, glm::vec2(s));
  EXPECT_GT(glm::dot(ray, glm::normalize(target - v.position)), 0.99999f);
}

TEST(FrustumTest, SpheresInsideTouchingAndOutside) {
  CameraView v;
  v.nearClip = 0.5f;
  v.farClip = 100;
  const Frustum f(ViewMath::Projection(v, 16.0f / 9.0f) * ViewMath::View(v.position, v.rotation));
  EXPECT_TRUE(f.IntersectsSphere({0, 0, 10}, 0.5f));
  EXPECT_FALSE(f.IntersectsSphere({0, 0, -10}, 0.5f)) << "behind";
  EXPECT_FALSE(f.IntersectsSphere({0, 0, 150}, 10)) << "past the far plane";
  EXPECT_TRUE(f.IntersectsSphere({0, 0, 105}, 10)) << "reaching over the far plane";
  EXPECT_FALSE(f.IntersectsSphere({50, 0, 10}, 1)) << "far to the right";
  EXPECT_TRUE(f.IntersectsSphere({50, 0, 10}, 45)) << "big enough to reach in";
}

}  // namespace
}  // namespace bl::gfx
