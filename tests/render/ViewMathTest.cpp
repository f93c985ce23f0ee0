/*
 * Checks the camera mathematics without drawing anything: world points to screen positions, screen
 * positions back to rays, and spheres against the view frustum. The cameras look along +Z with +X
 * to the right, and screen y runs down. The frustum is built from the same Projection and View
 * functions that a camera uses, so the culling checks also depend on those.
 */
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
    // z is the distance along the view direction in world units, not a depth between 0 and 1.
    EXPECT_NEAR(s.z, c.world.z, 1e-4f);
    // Anything within half a pixel of the centre counts as centred, so rounding can't turn a 0
    // into a side.
    auto side = [](float d) { return d > 0.5f ? 1.0f : d < -0.5f ? -1.0f : 0.0f; };
    EXPECT_EQ(side(s.x - 100), c.x) << c.world.x << "," << c.world.y;
    // World up is a smaller screen y: (0, 3, 10) lands above row 50 and gives -1.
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
  // Only x and y go in; the ray gives a direction and no distance.
  const glm::vec3 ray = ViewMath::ScreenRay(v, screen, glm::vec2(s));
  // For two unit vectors this allows an angle of about a quarter of a degree.
  EXPECT_GT(glm::dot(ray, glm::normalize(target - v.position)), 0.99999f);
}

TEST(FrustumTest, SpheresInsideTouchingAndOutside) {
  CameraView v;
  v.nearClip = 0.5f;
  v.farClip = 100;
  // View applies first and projection second, so the frustum can test spheres given in world
  // space.
  const Frustum f(ViewMath::Projection(v, 16.0f / 9.0f) * ViewMath::View(v.position, v.rotation));
  EXPECT_TRUE(f.IntersectsSphere({0, 0, 10}, 0.5f));
  EXPECT_FALSE(f.IntersectsSphere({0, 0, -10}, 0.5f)) << "behind";
  // The nearest point of this sphere is at 140, beyond the far plane at 100. In the next check it
  // is at 95, so the sphere must be kept.
  EXPECT_FALSE(f.IntersectsSphere({0, 0, 150}, 10)) << "past the far plane";
  EXPECT_TRUE(f.IntersectsSphere({0, 0, 105}, 10)) << "reaching over the far plane";
  EXPECT_FALSE(f.IntersectsSphere({50, 0, 10}, 1)) << "far to the right";
  // The same centre as before, but the sphere now reaches in to x = 5 at depth 10.
  EXPECT_TRUE(f.IntersectsSphere({50, 0, 10}, 45)) << "big enough to reach in";
}

// A caster's shadow runs along the light from it: what lies outside the view but whose shadow
// falls into it must stay; what the light carries further away can go.
TEST(FrustumTest, SweptSpheresKeepCastersWhoseShadowEntersTheView) {
  CameraView v;  // at the origin facing +Z
  // Puts the last case, at z = 90, outside the view from the start.
  v.farClip = 60;
  const Frustum f(ViewMath::Projection(v, 16.0f / 9.0f) * ViewMath::View(v.position, v.rotation));
  const glm::vec3 down(0, -1, 0), forward(0, 0, 1), slant = glm::normalize(glm::vec3(1, -1, 0));
  struct Case {
    glm::vec3 centre;
    // The way the light travels, which is also the way the sphere is swept.
    glm::vec3 light;
    bool kept;
    const char* what;
  } cases[] = {
      {{0, 0, 20}, down, true, "inside the view"},
      {{0, 80, 20}, down, true, "high above the view, lit from above"},
      {{0, -80, 20}, down, false, "below the view, its shadow going further down"},
      {{0, 0, -20}, down, false, "behind the camera"},
      {{0, 0, -20}, forward, true, "behind the camera, light shining into the view"},
      {{-60, 40, 20}, slant, true, "up and to the left, light slanting into the view"},
      {{60, 40, 20}, slant, false, "to the right, light slanting further right"},
      {{0, 0, 90}, forward, false, "past the shadowed distance, light going further"},
  };
  // On the slanting light the caster at (-60, 40, 20) passes (-15, -5, 20) and is kept, while the
  // one at (60, 40, 20) only moves further right.
  for (const Case& c : cases)
    EXPECT_EQ(f.IntersectsSweptSphere(c.centre, 1.0f, c.light), c.kept) << c.what;
}

}  // namespace
}  // namespace bl::gfx
