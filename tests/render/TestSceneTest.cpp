// The test scene of the rendering notes (docs/img): a road, a bus made of boxes, trees, fog
// and a UI layer, checked where the camera says things are.
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "render/GlFixture.h"

namespace bl::test {
namespace {

using gfx::BuiltinMesh;

GameObject* Part(const char* name, GameObject* parent, BuiltinMesh mesh, glm::vec3 pos,
                 glm::vec3 scale, glm::vec4 color, glm::vec3 euler = glm::vec3(0.0f)) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().setLocalPosition(pos);
  o->transform().setLocalEulerAngles(euler);
  o->transform().setLocalScale(scale);
  o->AddComponent<MeshRenderer>(mesh, color);
  return o;
}

void BuildTestScene() {
  RenderSettings::fog = {true, {0.78f, 0.86f, 0.94f}, 40.0f, 160.0f};
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().setRotation(EulerToQuat({45, -40, 0}));
  sun->AddComponent<Light>();
  Part("Ground", nullptr, BuiltinMesh::Plane, {0, 0, 0}, {400, 1, 400}, {0.42f, 0.62f, 0.36f, 1});
  for (int i = -2; i < 16; ++i)
    Part("Road", nullptr, BuiltinMesh::RoadStrip, {0, 0.02f, i * 10.0f + 5}, glm::vec3(1),
         glm::vec4(1));
  // A bus: body, window band (see-through), roof, four wheels.
  GameObject* bus = GameObject::Create("Bus");
  bus->transform().setPosition({-1.75f, 0, 12});
  Part("Body", bus, BuiltinMesh::Box, {0, 1.45f, 0}, {2.5f, 2.2f, 11}, {0.98f, 0.78f, 0.1f, 1});
  Part("Windows", bus, BuiltinMesh::Box, {0, 2.15f, 0.3f}, {2.56f, 0.8f, 9.6f},
       {0.2f, 0.3f, 0.4f, 0.75f});
  Part("Roof", bus, BuiltinMesh::Box, {0, 2.6f, 0}, {2.4f, 0.12f, 10.8f}, {0.95f, 0.95f, 0.92f, 1});
  for (float x : {-1.12f, 1.12f})
    for (float z : {3.5f, -3.0f})
      Part("Wheel", bus, BuiltinMesh::Cylinder, {x, 0.55f, z}, {1.1f, 0.4f, 1.1f},
           {0.1f, 0.1f, 0.1f, 1}, {0, 0, 90});
  // Trees along the road, and one far down it that the fog swallows.
  for (int i = 0; i < 8; ++i) {
    const float z = i * 14.0f, x = (i % 2 ? 8.0f : -9.0f);
    GameObject* tree = GameObject::Create("Tree");
    tree->transform().setPosition({x, 0, z});
    Part("Trunk", tree, BuiltinMesh::Cylinder, {0, 1, 0}, {0.4f, 2, 0.4f}, {0.45f, 0.3f, 0.18f, 1});
    Part("Crown", tree, BuiltinMesh::Sphere, {0, 3, 0}, {2.6f, 2.6f, 2.6f}, {0.2f, 0.5f, 0.2f, 1});
  }
  Part("FarBlock", nullptr, BuiltinMesh::Box, {0, 3, 240}, {12, 6, 2}, {0.9f, 0.1f, 0.1f, 1});
  GameObject* cam = GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({4, 4.5f, -6});
  cam->transform().setRotation(
      LookRotation(glm::vec3(-1.5f, 1.2f, 12) - cam->transform().position()));
  cam->AddComponent<Camera>().farClipPlane = 400;
}

// A HUD like the game's: a speed label with outline and a radial gauge.
struct Hud : Overlay {
  void DrawOverlay(gfx::Renderer& r) override {
    gfx::QuadStyle back;
    back.color = {0, 0, 0, 0.5f};
    r.DrawQuad(gfx::Rect2D{{24, 24}, {150, 150}}, back);
    gfx::QuadStyle gauge;
    gauge.color = {0.2f, 0.85f, 0.3f, 1};
    gauge.fill = gfx::FillMethod::Radial360;
    gauge.fillAmount = 0.7f;
    r.DrawQuad(gfx::Rect2D{{34, 34}, {130, 130}}, gauge);
    gfx::TextStyle t;
    t.size = 36;
    t.hAlign = gfx::HAlign::Center;
    t.vAlign = gfx::VAlign::Middle;
    t.outline = 2;
    r.DrawText("42", gfx::Rect2D{{24, 24}, {150, 150}}, t);
    t.size = 28;
    t.hAlign = gfx::HAlign::Right;
    t.vAlign = gfx::VAlign::Top;
    r.DrawText("LEVEL 1  2:30", gfx::Rect2D{{0, 20}, {static_cast<float>(r.width()) - 24, 40}}, t);
  }
};

class TestSceneTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    SceneManager::Unload();
    RunState::Reset();
    SceneManager::Register("RenderTestScene", [](Scene&) {
      BuildTestScene();
      return true;
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("RenderTestScene"));
    Resize(1280, 720);
  }
  void TearDown() override {
    SceneManager::Unload();
    RunState::Reset();
  }
  Rgba AtWorld(const glm::vec3& p) {
    const glm::vec3 s = Camera::main()->WorldToScreenPoint(p);
    return At(static_cast<int>(s.x), static_cast<int>(s.y));
  }
};

TEST_F(TestSceneTest, ObjectsShowWhereTheCameraProjectsThemAndFogHidesFarOnes) {
  RenderSystem system(*device, *renderer);
  Hud hud;
  system.AddOverlay(&hud);
  system.DrawFrame();
  ASSERT_TRUE(device->ReadPixels(pixels));
  device->SaveScreenshot(ArtifactPath("test_scene.png"));
  const Rgba body = AtWorld({-1.75f + 1.25f, 1.0f, 12 - 4});  // the bus's right side, low
  EXPECT_TRUE(body.r > 150 && body.g > 100 && body.b < 60)
      << body.r << "," << body.g << "," << body.b;
  const Rgba crown = AtWorld({8, 3, 14});
  EXPECT_GT(crown.g, crown.r + 20) << "a tree crown is green";
  // The far red block sits past the fog's end: it shows the fog colour, not red.
  const Rgba far = AtWorld({0, 3, 239});
  EXPECT_NEAR(far.r, 0.78f * 255, 6);
  EXPECT_NEAR(far.b, 0.94f * 255, 6);
  // The HUD label sits over the scene.
  EXPECT_GT(CountDiffering(1000, 20, 1256, 60, At(1100, 70), 40), 200);

  // From above the bus, looking down: the roof's white and its shadow on the road.
  GameObject* cam = GameObject::Find("Main Camera");
  cam->transform().setPosition({6, 14, 0});
  cam->transform().setRotation(
      LookRotation(glm::vec3(-1.75f, 0, 12) - cam->transform().position()));
  system.DrawFrame();
  ASSERT_TRUE(device->ReadPixels(pixels));
  device->SaveScreenshot(ArtifactPath("test_scene_above.png"));
  const Rgba roof = AtWorld({-1.75f, 2.67f, 12});
  EXPECT_GT(roof.r, 200);
  EXPECT_GT(roof.b, 180);
  system.RemoveOverlay(&hud);
}

}  // namespace
}  // namespace bl::test
