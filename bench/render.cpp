// Frame cost of the renderer on the offscreen GL context, next to the bare-GL reference
// frame at the same size and thread count (run again with LP_NUM_THREADS=2 for two cores).
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "ReferenceRatio.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace {

using namespace bl;

// One set of GL objects shared by all benchmarks in this program. The device is declared first and
// members are destroyed in reverse order, so the renderer and the reference frame go before the
// device does.
struct Gl {
  std::unique_ptr<gfx::GraphicsDevice> device;
  std::unique_ptr<gfx::Renderer> renderer;
  std::unique_ptr<bench::ReferenceWorkload> reference;
  std::string error;
  gfx::TextureId sprite = gfx::kNoTexture;
  // Built on the first call and never retried. After a failed device the other pointers stay null,
  // which Ready checks before anything is drawn.
  static Gl& Get() {
    static Gl gl = [] {
      Gl g;
      gfx::DeviceOptions o;
      o.offscreen = true;
      g.device = gfx::GraphicsDevice::Create(o, &g.error);
      if (!g.device) return g;
      const std::string font = std::string(BUSLINE_ASSET_DIR) + "/fonts/DejaVuSans.ttf";
      g.renderer = gfx::Renderer::Create({font, 1024}, &g.error);
      g.reference = bench::ReferenceWorkload::Create(font, &g.error);
      // Every byte is 200, so the sprite is a flat grey with an alpha of about 0.78 and has to be
      // blended.
      std::vector<uint8_t> px(64 * 64 * 4, 200);
      if (g.renderer) g.sprite = g.renderer->CreateTexture(64, 64, px);
      return g;
    }();
    return gl;
  }
};

// SkipWithError only marks the run as failed and does not leave the benchmark function, so each
// caller must return when this gives false.
bool Ready(benchmark::State& state, Gl& gl) {
  if (gl.device && gl.renderer && gl.reference) return true;
  state.SkipWithError(("no GL context: " + gl.error).c_str());
  return false;
}

// 2,000 boxes on a grid, 50 quads (half of them sprites) and 20 labels.
void DrawWorkload(Gl& gl, int w, int h, float t, bool shadows) {
  // The grid spacing, box colour and camera path repeat those of the reference frame, so that a
  // ratio between the two compares like with like. Change one side and the other has to follow.
  gfx::Renderer& r = *gl.renderer;
  r.BeginFrame(w, h);
  gfx::DirectionalLight sun;
  sun.shadows = shadows;
  r.SetLight(sun);
  const gfx::MeshId box = r.Builtin(gfx::BuiltinMesh::Box);
  for (int z = 0; z < 40; ++z)
    for (int x = 0; x < 50; ++x) {
      // Each box is submitted by its own call with its own matrix; any grouping into fewer draw
      // calls is left to the renderer.
      const glm::mat4 m =
          glm::translate(glm::mat4(1.0f), glm::vec3((x - 25) * 2.0f, 0.5f, z * 2.0f + 5.0f));
      r.DrawMesh(box, m, glm::vec4(0.8f, 0.5f, 0.2f, 1.0f));
    }
  gfx::CameraView cam;
  cam.position = {std::sin(t) * 3.0f, 18.0f, -20.0f};
  // The rotation is taken from the direction to the target, so the position has to be set first.
  // The camera sways 3 units to each side while looking at the same point.
  cam.rotation = LookRotation(glm::vec3(0, 0, 35) - cam.position);
  cam.farClip = 500;
  r.RenderView(cam);
  for (int i = 0; i < 50; ++i) {
    gfx::QuadStyle s;
    // Plain and textured quads alternate, so the texture changes from each quad to the next
    // instead of once for the whole set.
    if (i % 2) s.texture = gl.sprite;
    s.color = {0.2f, 0.6f, 1.0f, 0.9f};
    r.DrawQuad(gfx::Rect2D{{20.0f + (i % 10) * 80.0f, 300.0f + (i / 10) * 70.0f}, {64, 64}}, s);
  }
  gfx::TextStyle ts;
  ts.size = 28;
  ts.outline = 1.5f;
  for (int i = 0; i < 20; ++i)
    r.DrawText("Label " + std::to_string(i) + ": 42 km/h",
               gfx::Rect2D{{900.0f * (i % 2), 20.0f + (i / 2) * 30.0f}, {380, 30}}, ts);
  r.EndFrame();
}

// The arguments are width, height and a shadow flag, where 0 means off.
void BM_RendererFrame(benchmark::State& state) {
  Gl& gl = Gl::Get();
  if (!Ready(state, gl)) return;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const bool shadows = state.range(2) != 0;
  gl.device->SetSize(w, h);
  float t = 0;
  for (auto _ : state) {
    gl.device->BeginFrame();
    // Time moves on by 0.01 per iteration, so the camera shifts a little and no frame simply
    // repeats the one before. BM_ReferenceFrame advances in the same steps.
    DrawWorkload(gl, w, h, t += 0.01f, shadows);
    gl.device->Present();
    gl.device->Finish();
  }
  // Read once after the loop, so the counters cost no measured time.
  const auto& st = gl.renderer->stats();
  state.counters["draws"] = st.drawCalls;
  state.counters["instances"] = st.meshInstances;
  state.counters["glyphs"] = st.glyphs;
}

void BM_ReferenceFrame(benchmark::State& state) {
  Gl& gl = Gl::Get();
  if (!Ready(state, gl)) return;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  gl.device->SetSize(w, h);
  float t = 0;
  for (auto _ : state) {
    gl.device->BeginFrame();
    // Stands between the same device calls as the workload in BM_RendererFrame, so both benchmarks
    // carry the same overhead around their drawing.
    gl.reference->Draw(w, h, t += 0.01f);
    gl.device->Present();
    gl.device->Finish();
  }
}

// Both frames in turn, so a machine busy with other work slows both alike: the ratio is the
// budget figure (renderer / reference), with and without shadows.
void BM_RatioToReference(benchmark::State& state) {
  Gl& gl = Gl::Get();
  if (!Ready(state, gl)) return;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const bool shadows = state.range(2) != 0;
  gl.device->SetSize(w, h);
  // Only the renderer's half of the work is passed in; the reference frame goes along as an object
  // for the helper to draw. The time argument comes from the helper and moves the camera.
  bench::TimeAgainstReference(state, *gl.device, *gl.reference, w, h, "renderer_ms",
                              [&](float t) { DrawWorkload(gl, w, h, t, shadows); });
}

// The same load as the game builds it: 2,000 MeshRenderer boxes, a light and a camera in a
// scene, and a canvas with 50 images (half of them radial fills) and 20 outlined labels, drawn
// through SceneRenderer and UiRenderer, timed in turn with the reference frame.
void BuildWidgetScene() {
  SceneManager::Register("RenderBenchScene", [](Scene&) {
    GameObject::Create("Sun")->AddComponent<Light>().transform().setRotation(
        EulerToQuat({50, -30, 0}));
    for (int z = 0; z < 40; ++z)
      for (int x = 0; x < 50; ++x) {
        GameObject* o = GameObject::Create("Box");
        // Same grid as in DrawWorkload, but here each box is a game object with its own transform
        // and component, so the cost of walking the scene is measured too.
        o->transform().setPosition({(x - 25) * 2.0f, 0.5f, z * 2.0f + 5.0f});
        o->AddComponent<MeshRenderer>(gfx::BuiltinMesh::Box, glm::vec4(0.8f, 0.5f, 0.2f, 1.0f));
      }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().setPosition({0, 18, -20});
    // Reads back the position set just above, so the two lines cannot be swapped.
    cam->transform().setRotation(LookRotation(glm::vec3(0, 0, 35) - cam->transform().position()));
    cam->AddComponent<Camera>().farClipPlane = 500;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    for (int i = 0; i < 50; ++i) {
      GameObject* o = GameObject::Create("Image", canvas);
      o->AddComponent<ui::RectTransform>().Place(
          {0, 0}, {60.0f + (i % 10) * 120.0f, 380.0f + (i / 10) * 110.0f}, {96, 96});
      auto& img = o->AddComponent<ui::Image>();
      img.color = {0.2f, 0.6f, 1.0f, 0.9f};
      // Odd images become radial fills at 65 percent, which alternates the two kinds through the
      // drawing list: 25 of each.
      if (i % 2) {
        img.fillMethod = ui::FillMethod::Radial360;
        img.setFillAmount(0.65f);
      }
    }
    for (int i = 0; i < 20; ++i) {
      GameObject* o = GameObject::Create("Label", canvas);
      // Two columns of ten labels, 44 units apart downwards. Label 3 goes to x = 1600, y = -74.
      o->AddComponent<ui::RectTransform>().Place(
          {0, 1}, {300.0f + 1300.0f * (i % 2), -30.0f - (i / 2) * 44.0f}, {560, 44});
      auto& t = o->AddComponent<ui::Text>();
      t.text = "Label " + std::to_string(i) + ": 42 km/h";
      t.fontSize = 40;
      t.outline = true;
    }
    return true;
  });
  SceneManager::LoadSceneNow("RenderBenchScene");
}

void BM_WidgetSceneRatio(benchmark::State& state) {
  Gl& gl = Gl::Get();
  if (!Ready(state, gl)) return;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  gl.device->SetSize(w, h);
  // The scene is kept between runs, so a second size or a repeat does not build 2,000 objects
  // again. The check goes by the active scene's name, which must match the one registered in
  // BuildWidgetScene.
  if (SceneManager::activeSceneName() != "RenderBenchScene") BuildWidgetScene();
  // The callback ignores the time it is given: the camera of this scene stands still, unlike the
  // one in DrawWorkload.
  bench::TimeAgainstReference(state, *gl.device, *gl.reference, w, h, "scene_ms", [&](float) {
    gl.renderer->BeginFrame(w, h);
    // The scene goes first and the canvas second, inside a single renderer frame, so that the
    // interface ends up over the boxes.
    SceneRenderer::Draw(*gl.renderer);
    ui::UiRenderer::Draw(*gl.renderer);
    gl.renderer->EndFrame();
  });
  state.counters["quads"] = gl.renderer->stats().quads2d;
  state.counters["glyphs"] = gl.renderer->stats().glyphs;
}

// Submission cost alone (CPU side: culling, batching, layout), with nothing drawn.
void BM_RendererSubmitOnly(benchmark::State& state) {
  Gl& gl = Gl::Get();
  if (!Ready(state, gl)) return;
  gfx::Renderer& r = *gl.renderer;
  const gfx::MeshId box = r.Builtin(gfx::BuiltinMesh::Box);
  // The timed part is BeginFrame and 2,000 DrawMesh calls. No view is rendered and the device is
  // not touched, so the size of 16 x 16 does not matter for drawing. Box 120 is placed at column
  // 20, row 2.
  for (auto _ : state) {
    r.BeginFrame(16, 16);
    for (int i = 0; i < 2000; ++i)
      r.DrawMesh(box, glm::translate(glm::mat4(1.0f), glm::vec3(float(i % 50), 0, float(i / 50))),
                 glm::vec4(1));
    benchmark::DoNotOptimize(r.stats());
  }
}

}  // namespace

// Real time counts here because rendering may run on other threads, whose work the CPU time of the
// main thread would leave out.
BENCHMARK(BM_ReferenceFrame)
    ->Args({1280, 720})
    ->Args({640, 360})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The third argument is the shadow flag, so each size is measured with shadows and again without.
BENCHMARK(BM_RendererFrame)
    ->Args({1280, 720, 1})
    ->Args({640, 360, 1})
    ->Args({1280, 720, 0})
    ->Args({640, 360, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RatioToReference)
    ->Args({1280, 720, 1})
    ->Args({640, 360, 1})
    ->Args({1280, 720, 0})
    ->Args({640, 360, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WidgetSceneRatio)
    ->Args({1280, 720})
    ->Args({640, 360})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Left on the default CPU time, since this one measures work done on the calling thread.
BENCHMARK(BM_RendererSubmitOnly)->Unit(benchmark::kMicrosecond);
