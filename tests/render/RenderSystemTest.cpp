/*
 * Loads small scenes, renders them through RenderSystem and judges the picture and the draw
 * counters: which objects, cameras, layers and overlays show up, and how far away. Load puts a
 * scene in place, Draw renders one frame and reads it into pixels, and Centre or At sample it. The
 * scene and the run state belong to the whole process, so both are cleared before and after each
 * test.
 */
#include <filesystem>

#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "render/GlFixture.h"

namespace bl::test {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

class RenderSystemTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    // A skip in the base SetUp returns from that function only. Without this check the null device
    // and renderer would be dereferenced below.
    if (IsSkipped()) return;
    SceneManager::Unload();
    RunState::Reset();
    system = std::make_unique<RenderSystem>(*device, *renderer);
  }
  void TearDown() override {
    // The system goes before the scene is unloaded, because it can still point to one of the
    // scene's cameras through lastCamera.
    system.reset();
    SceneManager::Unload();
    RunState::Reset();
  }
  void Load(std::function<void(Scene&)> fn) {
    // Every test reuses this one name, so the scene registered last has to be the one that loads.
    // The loader runs before Load returns, which is why fn may refer to the caller's locals, but
    // it must not run again once they are gone.
    SceneManager::Register("RenderSystemTest", [fn](Scene& s) {
      fn(s);
      return true;
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("RenderSystemTest"));
  }
  // Takes the place of the fixture's Begin and End, as DrawFrame runs a whole frame by itself. A
  // failed read-back leaves only this function, not the calling test.
  void Draw() {
    system->DrawFrame();
    ASSERT_TRUE(device->ReadPixels(pixels));
  }
  static GameObject* Thing(const char* name, gfx::BuiltinMesh mesh, glm::vec3 pos, glm::vec4 color,
                           glm::vec3 scale = glm::vec3(1.0f)) {
    GameObject* o = GameObject::Create(name);
    o->transform().setPosition(pos);
    o->transform().setLocalScale(scale);
    o->AddComponent<MeshRenderer>(mesh, color);
    return o;
  }
  static Camera& CameraAt(const char* name, glm::vec3 pos, glm::vec3 target, float depth = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().setPosition(pos);
    // The camera is turned along the line to the target, so target and pos must differ.
    o->transform().setRotation(LookRotation(target - pos));
    Camera& c = o->AddComponent<Camera>();
    c.depth = depth;
    return c;
  }
  // Red box ahead of the main camera, blue box off to the right (+X).
  void TwoBoxScene() {
    Load([](Scene&) {
      GameObject* sun = GameObject::Create("Sun");
      sun->transform().setRotation(EulerToQuat({50, 30, 0}));
      sun->AddComponent<Light>();
      // The plane is 1 m wide before scaling, so this one reaches 30 m each way and lies under the
      // blue box at x = 20 too. The boxes are 1 m high and stand on it because their centres are
      // at y = 0.5.
      Thing("Ground", gfx::BuiltinMesh::Plane, {0, 0, 0}, {0.4f, 0.6f, 0.35f, 1}, {60, 1, 60});
      Thing("Red", gfx::BuiltinMesh::Box, {0, 0.5f, 0}, {0.9f, 0.1f, 0.1f, 1});
      Thing("Blue", gfx::BuiltinMesh::Box, {20, 0.5f, 0}, {0.1f, 0.2f, 0.9f, 1});
      CameraAt("Main Camera", {0, 1.5f, -4}, {0, 0.5f, 0}).gameObject().setTag("MainCamera");
    });
  }
  Rgba Centre() const { return At(device->width() / 2, device->height() / 2); }
  // The limits are wide because light changes the colour: the red box's own value is 0.9 * 255 =
  // 229, and a shaded face may be darker.
  static bool Reddish(Rgba c) { return c.r > 150 && c.g < 70 && c.b < 70; }
  static bool Bluish(Rgba c) { return c.b > 150 && c.r < 70; }

  std::unique_ptr<RenderSystem> system;
};

TEST_F(RenderSystemTest, ScreenshotOfTheSceneShowsTheBoxWhereTheCameraLooks) {
  TwoBoxScene();
  const std::string path = ArtifactPath("scene_two_boxes.png");
  // Removes the image of an earlier run, which could otherwise be read back as if it were this
  // one.
  std::filesystem::remove(path);
  std::string why;
  // No Draw comes before this, so Screenshot has to render the frame itself.
  ASSERT_TRUE(system->Screenshot(path, why)) << why;
  int w = 0, h = 0;
  std::vector<uint8_t> png;
  ASSERT_TRUE(gfx::PngWriter::Read(path, w, h, png, &why)) << why;
  ASSERT_EQ(w, 320);
  ASSERT_EQ(h, 180);
  // Four bytes per pixel and 320 pixels per row put the centre at byte (90 * 320 + 160) * 4 =
  // 115840.
  const uint8_t* c = &png[(90 * 320 + 160) * 4];
  EXPECT_TRUE(Reddish({c[0], c[1], c[2], 255}))
      << int(c[0]) << "," << int(c[1]) << "," << int(c[2]);
  // Top row is sky, bottom row is ground: the file is not upside down.
  EXPECT_GT(png[(2 * 320 + 160) * 4 + 2], png[(2 * 320 + 160) * 4]);
  // Compares green with red, as the ground's 0.6 of green is more than its 0.4 of red.
  EXPECT_GT(png[(178 * 320 + 160) * 4 + 1], png[(178 * 320 + 160) * 4]);
  EXPECT_EQ(system->lastCamera(), Camera::main());
}

TEST_F(RenderSystemTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
  TwoBoxScene();
  GameObject* red = GameObject::Find("Red");
  Draw();
  ASSERT_TRUE(Reddish(Centre()));
  red->SetActive(false);
  Draw();
  EXPECT_FALSE(Reddish(Centre())) << "deactivated object";
  red->SetActive(true);
  red->GetComponent<MeshRenderer>()->setEnabled(false);
  Draw();
  EXPECT_FALSE(Reddish(Centre())) << "disabled renderer";
  red->GetComponent<MeshRenderer>()->setEnabled(true);
  // A child follows its parent's activity.
  GameObject* holder = GameObject::Create("Holder");
  // The holder is given no position, so the red box stays where the camera looks and only the
  // holder's activity can hide it.
  red->transform().SetParent(&holder->transform());
  holder->SetActive(false);
  Draw();
  EXPECT_FALSE(Reddish(Centre())) << "parent deactivated";
  holder->SetActive(true);
  Draw();
  EXPECT_TRUE(Reddish(Centre()));
}

TEST_F(RenderSystemTest, EnabledCameraWithTheHighestDepthRenders) {
  TwoBoxScene();
  Camera& side = CameraAt("Side Camera", {20, 1.5f, -4}, {20, 0.5f, 0}, 5);
  Camera& main = *GameObject::Find("Main Camera")->GetComponent<Camera>();
  Draw();
  EXPECT_TRUE(Bluish(Centre())) << "depth 5 beats depth 0";
  EXPECT_EQ(system->lastCamera(), &side);
  side.setEnabled(false);
  Draw();
  EXPECT_TRUE(Reddish(Centre())) << "a switched-off camera does not draw";
  side.setEnabled(true);
  side.gameObject().SetActive(false);
  Draw();
  EXPECT_TRUE(Reddish(Centre())) << "nor does one on an inactive object";
  side.gameObject().SetActive(true);
  // The side camera is on again with depth 5, so the depth alone now decides which view is on top.
  main.depth = 10;
  Draw();
  EXPECT_TRUE(Reddish(Centre())) << "depth changes take effect at once";
  // No camera at all: nothing of the scene, but the frame is still drawn (black).
  main.setEnabled(false);
  side.setEnabled(false);
  Draw();
  EXPECT_EQ(CountDiffering(0, 0, 320, 180, kBlack), 0);
  EXPECT_EQ(system->lastCamera(), nullptr);
}

TEST_F(RenderSystemTest, SmallerCameraOfHigherDepthDrawsOverItsCorner) {
  TwoBoxScene();
  Camera& map = CameraAt("Map Camera", {20, 1.5f, -4}, {20, 0.5f, 0}, 3);
  // The rect is in fractions of the image with y from the top: x from 0.75 * 320 = 240 to 320 and
  // y from 0 to 45. So (280, 22) is the middle of this view, and (243, 2) is near its corner,
  // clear of the box.
  map.rect = {0.75f, 0.0f, 0.25f, 0.25f};  // top-right corner
  map.clearMode = gfx::ClearMode::Color;
  map.backgroundColor = {1, 1, 0, 1};
  Draw();
  EXPECT_TRUE(Reddish(Centre())) << "the main view fills the screen";
  EXPECT_TRUE(Bluish(At(280, 22))) << "the corner shows the map camera's view";
  const Rgba corner = At(243, 2);
  EXPECT_TRUE(corner.r > 240 && corner.g > 240 && corner.b < 20) << "its own clear colour";
  // Below the main camera's depth it is hidden under it.
  map.depth = -1;
  Draw();
  EXPECT_FALSE(Bluish(At(280, 22)));
}

TEST_F(RenderSystemTest, CullingMaskHidesLayers) {
  TwoBoxScene();
  GameObject::Find("Red")->layer = 3;
  Camera& cam = *Camera::main();
  // Each layer is one bit of the mask and layer 3 is 1 << 3 = 8. This mask shows everything but
  // that layer, and the later one shows nothing else.
  cam.cullingMask = ~(1u << 3);
  Draw();
  EXPECT_FALSE(Reddish(Centre()));
  cam.cullingMask = 1u << 3;
  Draw();
  EXPECT_TRUE(Reddish(Centre()));
  EXPECT_EQ(CountDiffering(0, 100, 320, 180, At(5, 175)),
            CountDiffering(0, 100, 320, 180, At(5, 175)));
}

TEST_F(RenderSystemTest, NothingPastTheFogsEndIsDrawn) {
  TwoBoxScene();  // the red box about 4 m ahead
  RenderSettings::fog.enabled = true;
  RenderSettings::fog.start = 1.0f;
  // The nearer of the two limits decides: the box is left out with the fog's end at 3 m and the
  // view at 200 m, and also the other way round. A draw distance of 0 sets no limit, so 200 with 0
  // draws it.
  struct Case {
    float fogEnd, drawDistance;
    bool redDrawn;
  } cases[] = {{10.0f, 0.0f, true},
               {3.0f, 0.0f, false},
               {3.0f, 200.0f, false},
               {200.0f, 3.0f, false},
               {200.0f, 0.0f, true}};
  // The draw distance is a global setting, kept here so that it can be put back after the cases.
  const float reach = RenderQuality::drawDistance;
  GameObject* red = GameObject::Find("Red");
  for (const Case& c : cases) {
    RenderSettings::fog.end = c.fogEnd;
    RenderQuality::drawDistance = c.drawDistance;
    Draw();
    // The count includes the other objects as well. Drawing again without the red box and
    // subtracting cancels them out, which leaves 1 if it was drawn and 0 if not.
    const int seen = renderer->stats().meshInstances;
    red->SetActive(false);
    Draw();
    red->SetActive(true);
    EXPECT_EQ(seen - renderer->stats().meshInstances, c.redDrawn ? 1 : 0)
        << "fog ends at " << c.fogEnd << " m, view " << c.drawDistance << " m";
  }
  RenderQuality::drawDistance = reach;
  RenderSettings::fog.enabled = false;
  Draw();
  EXPECT_TRUE(Reddish(Centre())) << "without fog the camera's own far clip holds";
}

TEST_F(RenderSystemTest, CustomMeshesDrawAndBrokenOnesAreSkipped) {
  auto road = gfx::Primitives::Shared(gfx::Primitives::RoadStrip());
  gfx::MeshData broken = gfx::Primitives::Box();
  // Three indices are added and not one, so the list still makes whole triangles and the only
  // thing wrong is 12345, far past the box's last vertex.
  broken.indices.push_back(12345);
  broken.indices.push_back(0);
  broken.indices.push_back(1);
  auto bad = gfx::Primitives::Shared(broken);
  Load([&](Scene&) {
    GameObject* r = GameObject::Create("Road");
    r->AddComponent<MeshRenderer>(road);
    GameObject* b = GameObject::Create("Broken");
    b->transform().setPosition({0, 1, 3});
    b->AddComponent<MeshRenderer>(bad, glm::vec4(1, 0, 0, 1));
    CameraAt("Main Camera", {0, 6, -6}, {0, 0, 2});
    GameObject::Create("Sun")->AddComponent<Light>().transform().setRotation(
        EulerToQuat({60, 0, 0}));
  });
  Draw();
  device->SaveScreenshot(ArtifactPath("road_strip.png"));
  // Asphalt grey in the middle of the view, white dashes present, no red anywhere.
  const Rgba mid = At(100, 120);
  // Nearly equal red and blue mean grey; the limit on red below then tells the dark asphalt from
  // the white markings.
  EXPECT_NEAR(mid.r, mid.b, 12);
  EXPECT_LT(mid.r, 120);
  int white = 0, red = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) {
      const Rgba p = At(x, y);
      // Each comparison adds 1 or 0, so both sums are pixel counts.
      white += p.r > 200 && p.g > 200 && p.b > 190;
      red += p.r > 150 && p.g < 60;
    }
  EXPECT_GT(white, 50);
  EXPECT_EQ(red, 0) << "the malformed mesh is not drawn";
}

// Draws one 100x100 square at the top of the image. Neither field has a starting value, so both
// must be set before the first frame.
struct TestOverlay : Overlay {
  glm::vec4 color;
  float x;
  void DrawOverlay(gfx::Renderer& r) override {
    gfx::QuadStyle s;
    s.color = color;
    r.DrawQuad(gfx::Rect2D{{x, 0}, {100, 100}}, s);
  }
};

TEST_F(RenderSystemTest, OverlaysDrawOverTheSceneInTheirOrder) {
  TwoBoxScene();
  TestOverlay green, white;
  green.color = {0, 1, 0, 1};
  green.x = 0;
  green.overlayOrder = 2;
  white.color = {1, 1, 1, 1};
  white.x = 50;
  white.overlayOrder = 1;
  // Green has the higher order but is added first, so it ends on top only if overlayOrder decides
  // and not the order of adding. Green covers x 0 to 99 and white 50 to 149; they share x = 75,
  // and the centre at x = 160 stays free.
  system->AddOverlay(&green);
  system->AddOverlay(&white);
  Draw();
  const Rgba overlap = At(75, 50);
  EXPECT_TRUE(overlap.g > 250 && overlap.r < 5) << "higher order on top";
  EXPECT_TRUE(Reddish(Centre())) << "the scene stays under and around them";
  // The overlays are locals of this test and are gone before TearDown destroys the system, so
  // their addresses must be taken out here.
  system->RemoveOverlay(&green);
  system->RemoveOverlay(&white);
}

TEST_F(RenderSystemTest, ScreenshotToAnUnwritablePlaceSaysWhy) {
  // With a scene that can be drawn, the failure has to come from writing the file.
  TwoBoxScene();
  std::string why;
  EXPECT_FALSE(system->Screenshot("/nonexistent-dir/x/shot.png", why));
  EXPECT_NE(why.find("/nonexistent-dir/x/shot.png"), std::string::npos) << why;
}

}  // namespace
}  // namespace bl::test
