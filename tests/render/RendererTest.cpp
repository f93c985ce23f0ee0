/*
 * Draws small scenes through the renderer and judges the result from pixels or triangle counts. A
 * test opens a frame with Begin, sets the light, hands over meshes with DrawMesh, shows them
 * through a camera with RenderView and closes with End, after which At and CountDiffering look at
 * the picture. Pixel positions assume a 320 by 180 frame with y running down, so (160, 90) is the
 * centre. Where brightness matters, the tests compare points of one frame or two frames that
 * differ in a single setting.
 */
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "platform/core/MathUtil.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Primitives.h"
#include "platform/render/ViewMath.h"
#include "render/GlFixture.h"

namespace bl::test {
namespace {

using gfx::BuiltinMesh;

// The scale applies before the move, so p is not scaled: with p (0, 2, 0) and scale (2, 0.2, 2)
// the point (1, 1, 1) lands at (2, 2.2, 2).
glm::mat4 At3(const glm::vec3& p, const glm::vec3& scale = glm::vec3(1.0f)) {
  return glm::scale(glm::translate(glm::mat4(1.0f), p), scale);
}

// A camera 5 m behind the origin, slightly raised, looking along +Z at a box.
gfx::CameraView FrontCamera() {
  gfx::CameraView v;
  v.position = {0.0f, 1.0f, -5.0f};
  // LookRotation takes a direction, not a target: here (0, -0.5, 5), about 6 degrees downwards.
  // The point (0, 0.5, 0) therefore falls on the centre pixel.
  v.rotation = LookRotation(glm::vec3(0.0f, 0.5f, 0.0f) - v.position);
  return v;
}

class RendererTest : public GlTest {
 protected:
  // Ground, a red box at the origin and the sun.
  void BoxScene() {
    renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Plane), At3({0, 0, 0}, {40, 1, 40}),
                       {0.4f, 0.6f, 0.35f, 1});
    renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Box), At3({0, 0.5f, 0}),
                       {0.9f, 0.1f, 0.1f, 1});
  }
};

TEST_F(RendererTest, BoxSceneShowsTheBoxColourWhereTheCameraLooks) {
  Begin();
  renderer->SetLight({});
  BoxScene();
  renderer->RenderView(FrontCamera());
  End("box_scene.png");

  // The camera aims at the middle of the box, so the centre pixel must be its red.
  const Rgba c = At(160, 90);
  EXPECT_GT(c.r, 150) << "centre " << c.r << "," << c.g << "," << c.b;
  EXPECT_LT(c.g, 60);
  EXPECT_LT(c.b, 60);
  // Sky above, ground below: the frame is not one flat colour.
  std::set<uint32_t> colours;
  for (int y = 0; y < 180; y += 6)
    for (int x = 0; x < 320; x += 6) {
      const Rgba p = At(x, y);
      // Keeps the top four bits of each channel, so slight shading differences mostly count as one
      // colour: (200, 100, 50) becomes 12, 6, 3 and is stored as 0xC63.
      colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
    }
  EXPECT_GE(colours.size(), 4u);
  const Rgba top = At(160, 2), bottom = At(160, 178);
  EXPECT_GT(top.b, top.r) << "sky at the top";
  EXPECT_GT(bottom.g, bottom.r) << "green ground at the bottom";
}

TEST_F(RendererTest, CameraLooksAlongItsForwardAxis) {
  // Box on the camera's right (+X): it must land right of centre, nothing on the left.
  Begin();
  renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Box), At3({1.5f, 0, 5}), {1, 0, 0, 1});
  gfx::CameraView v;
  // With a black clear and no ground, any pixel that isn't black belongs to the box.
  v.clear = gfx::ClearMode::Color;
  v.clearColor = {0, 0, 0, 1};
  renderer->RenderView(v);
  End();
  // Columns 150 to 170 are left out of both checks, so the box's exact edge near the centre
  // doesn't matter.
  EXPECT_GT(CountDiffering(170, 0, 320, 180, {0, 0, 0, 255}), 500);
  EXPECT_EQ(CountDiffering(0, 0, 150, 180, {0, 0, 0, 255}), 0);
  // Turned round, the camera sees nothing of it.
  Begin();
  renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Box), At3({1.5f, 0, 5}), {1, 0, 0, 1});
  // Half a turn about Y leaves the box behind the camera, so neither side of the frame may show
  // it.
  v.rotation = AngleAxis(180.0f, {0, 1, 0});
  renderer->RenderView(v);
  End();
  EXPECT_EQ(CountDiffering(0, 0, 320, 180, {0, 0, 0, 255}), 0);
}

TEST_F(RendererTest, RaisedSlabShadowsTheGroundBelowIt) {
  // Sun straight down onto a slab 2 m up: the ground under it darkens only with shadows on.
  gfx::CameraView v;
  // The sight line to the origin crosses the slab's height, 2 m, at z = -1.5, while the slab ends
  // at z = -1. A higher or nearer camera could see the slab instead of the ground under it.
  v.position = {0, 8, -6};
  v.rotation = LookRotation(glm::vec3(0, 0, 0) - v.position);
  // Must match the frame size, since the projected points are used as pixel positions in At.
  const glm::vec2 screen(320, 180);
  const glm::vec3 under = gfx::ViewMath::WorldToScreen(v, screen, {0, 0, 0});
  const glm::vec3 aside = gfx::ViewMath::WorldToScreen(v, screen, {4, 0, 0});
  auto frame = [&](bool shadows) {
    Begin();
    gfx::DirectionalLight sun;
    // The direction is the way the light travels, not where the sun stands.
    sun.direction = {0, -1, 0};
    sun.shadows = shadows;
    // At full strength the shadow takes all sunlight away and leaves only the 0.2 ambient.
    sun.shadowStrength = 1.0f;
    renderer->SetLight(sun);
    renderer->SetAmbient(glm::vec3(0.2f));
    renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Plane), At3({0, 0, 0}, {40, 1, 40}),
                       {1, 1, 1, 1});
    renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Box), At3({0, 2, 0}, {2, 0.2f, 2}),
                       {1, 1, 1, 1});
    renderer->RenderView(v);
    End(shadows ? "shadow_on.png" : "shadow_off.png");
    return std::make_pair(At(int(under.x), int(under.y)), At(int(aside.x), int(aside.y)));
  };
  const auto [shadedUnder, shadedAside] = frame(true);
  const auto [plainUnder, plainAside] = frame(false);
  EXPECT_LT(shadedUnder.r, 90) << "ambient only in the shadow";
  EXPECT_GT(plainUnder.r, 200) << "fully lit without shadows";
  EXPECT_GT(shadedAside.r, 200) << "ground beside the slab stays lit";
  // Turning shadows on must not change ground that no shadow reaches.
  EXPECT_NEAR(shadedAside.r, plainAside.r, 3);
}

TEST_F(RendererTest, ShadowPatchesDarkenOnceAndOnlyWhenShadowsAreBaked) {
  // Two half-dark patches on lit ground, overlapping in the middle.
  gfx::CameraView v;
  // The small z offset keeps the view direction from being exactly parallel to the world's up
  // axis, where a look rotation has no definite right side.
  v.position = {0, 10, -0.01f};
  v.rotation = LookRotation(glm::vec3(0, 0, 0) - v.position);
  const glm::vec2 screen(320, 180);
  // The patches span x from -2.5 to 0.5 and from -0.5 to 2.5: -1.5 lies in one, 0 in both and 5 in
  // neither.
  const glm::vec3 one = gfx::ViewMath::WorldToScreen(v, screen, {-1.5f, 0, 0});
  const glm::vec3 both = gfx::ViewMath::WorldToScreen(v, screen, {0, 0, 0});
  const glm::vec3 none = gfx::ViewMath::WorldToScreen(v, screen, {5, 0, 0});
  auto frame = [&](gfx::ShadowMode mode, const char* artifact) {
    Begin();
    gfx::DirectionalLight sun;
    sun.direction = {0, -1, 0};
    sun.shadowMode = mode;
    renderer->SetLight(sun);
    renderer->SetAmbient(glm::vec3(0.2f));
    renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Plane), At3({0, 0, 0}, {40, 1, 40}),
                       {1, 1, 1, 1});
    gfx::DrawFlags patch;
    patch.shadowPatch = true;
    for (float x : {-1.0f, 1.0f})
      renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Plane), At3({x, 0.05f, 0}, {3, 1, 3}),
                         {0, 0, 0, 0.5f}, patch);
    renderer->RenderView(v);
    End(artifact);
    return std::array<Rgba, 3>{At(int(one.x), int(one.y)), At(int(both.x), int(both.y)),
                               At(int(none.x), int(none.y))};
  };
  const auto baked = frame(gfx::ShadowMode::Baked, "patches_baked.png");
  EXPECT_NEAR(baked[0].r, baked[2].r / 2, 3) << "a patch takes away its alpha's share";
  // Blending both patches would leave a quarter of the light: ground at 240 should read 120 here,
  // not 60.
  EXPECT_NEAR(baked[1].r, baked[0].r, 2) << "two patches over a pixel darken it once";
  for (gfx::ShadowMode mode : {gfx::ShadowMode::Full, gfx::ShadowMode::Off}) {
    const auto other = frame(mode, "patches_not_baked.png");
    EXPECT_NEAR(other[0].r, other[2].r, 2) << "patches draw only with baked shadows";
    EXPECT_NEAR(other[1].r, other[2].r, 2);
  }
}

TEST_F(RendererTest, RoundShapesSmallOnScreenDrawWithFewerFacets) {
  auto triangles = [](const gfx::MeshData& m) { return static_cast<int>(m.indices.size() / 3); };
  const int sphere = triangles(gfx::Primitives::Sphere());
  const int cylinder = triangles(gfx::Primitives::Cylinder());
  gfx::DirectionalLight sun;
  sun.shadows = false;  // the shadow map's pass would count them again
  // Leaves the frame open, so the caller can add another view before EndFrame.
  auto frame = [&] {
    Begin();
    renderer->SetLight(sun);
    renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Sphere), At3({0, 0.5f, 30}), {1, 0, 0, 1});
    renderer->DrawMesh(renderer->Builtin(BuiltinMesh::Cylinder), At3({1.5f, 0.5f, 30}),
                       {0, 0, 1, 1});
    renderer->RenderView(FrontCamera());  // 35 m away: a few pixels across
  };
  frame();
  renderer->EndFrame();
  // Read after EndFrame, when the count covers the whole frame.
  const int far = renderer->stats().triangles;
  EXPECT_GT(far, 0);
  EXPECT_LT(far, (sphere + cylinder) / 2);
  // This test closes the frame with EndFrame, so it fills pixels itself before At and
  // CountDiffering use them.
  ASSERT_TRUE(device->ReadPixels(pixels));
  EXPECT_GT(CountDiffering(0, 0, 320, 180, At(160, 10)), 4) << "still drawn";

  // The same frame seen again from close by: the second view draws them whole.
  frame();
  gfx::CameraView near = FrontCamera();
  // Only 3 m in front of the shapes, near enough for the full meshes.
  near.position.z = 27.0f;
  renderer->RenderView(near);
  renderer->EndFrame();
  // The count adds up over the views of a frame: the reduced shapes from the first view plus the
  // full ones from the second.
  EXPECT_EQ(renderer->stats().triangles, far + sphere + cylinder);
}

}  // namespace
}  // namespace bl::test
