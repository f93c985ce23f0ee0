// Steady-state frames must not touch the heap: counts C++ allocations during a frame.
#include "common/CountingNew.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "render/GlFixture.h"

namespace bl::test {
namespace {

// Adds a radial fill and outlined, wrapped text to every frame, so the measured frame goes through
// the 2D and text paths as well as the meshes.
struct Labels : Overlay {
  void DrawOverlay(gfx::Renderer& r) override {
    gfx::QuadStyle q;
    q.fill = gfx::FillMethod::Radial360;
    q.fillAmount = 0.6f;
    r.DrawQuad(gfx::Rect2D{{10, 10}, {50, 50}}, q);
    gfx::TextStyle t;
    t.size = 20;
    t.outline = 1;
    t.wrap = true;
    r.DrawText("Next stop: Market Square", gfx::Rect2D{{70, 10}, {120, 60}}, t);
  }
};

class FrameAllocationTest : public GlTest {
 protected:
  void TearDown() override {
    SceneManager::Unload();
    RunState::Reset();
  }
};

TEST_F(FrameAllocationTest, SteadyFramesAllocateNothing) {
#if !defined(BL_COUNT_ALLOCATIONS)
  // Leaves the test body, so a build that does not count cannot pass on a meaningless zero.
  GTEST_SKIP() << "the address sanitizer replaces operator new in this build";
#endif
  SceneManager::Unload();
  RunState::Reset();
  auto road = gfx::Primitives::Shared(gfx::Primitives::RoadStrip());
  // The road is captured by value, so the registered loader has its own handle to it after this
  // test returns.
  SceneManager::Register("AllocationScene", [road](Scene&) {
    GameObject::Create("Sun")->AddComponent<Light>().transform().setRotation(
        EulerToQuat({50, 20, 0}));
    for (int i = 0; i < 200; ++i) {
      GameObject* o = GameObject::Create("Box");
      // Rows of 20 by integer division: i = 45 is column 5, row 2, at x = 5 * 2 - 20 = -10 and z =
      // 2 * 2 + 4 = 8.
      o->transform().setPosition({float(i % 20) * 2 - 20, 0.5f, float(i / 20) * 2 + 4});
      // Every third object is a sphere and every seventh is half transparent, so i = 21 is both
      // and the frame mixes opaque and blended instances.
      o->AddComponent<MeshRenderer>(i % 3 ? gfx::BuiltinMesh::Box : gfx::BuiltinMesh::Sphere,
                                    glm::vec4(1, 1, 1, i % 7 ? 1.0f : 0.5f));
    }
    GameObject::Create("Road")->AddComponent<MeshRenderer>(road);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().setPosition({0, 6, -8});
    cam->transform().setRotation(LookRotation({0, -0.4f, 1}));
    cam->AddComponent<Camera>();
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow("AllocationScene"));
  RenderSystem system(*device, *renderer);
  Labels labels;
  system.AddOverlay(&labels);
  for (int i = 0; i < 3; ++i) system.DrawFrame();  // warm: uploads, atlases, buffer growth
  // Counting is on around the one DrawFrame call alone, since the checks that follow may allocate
  // themselves.
  heap::news = 0;
  heap::counting = true;
  system.DrawFrame();
  heap::counting = false;
  EXPECT_EQ(heap::news.load(), 0);
  // The scene has 201 mesh renderers, and the bound leaves room for some being out of view. The
  // text has 21 characters besides its spaces. Without these two checks an empty frame would pass.
  EXPECT_GT(renderer->stats().meshInstances, 150) << "the frame did draw the scene";
  EXPECT_GT(renderer->stats().glyphs, 10);
  // The system was given the address of a local that is destroyed before the system is, so it has
  // to be taken out first.
  system.RemoveOverlay(&labels);
}

}  // namespace
}  // namespace bl::test
