// Drawing cost of a real Career level 1 frame (scene and HUD, as the app draws it), timed in
// turn with the bare-GL reference frame at the same size and thread count; `ratio` is the
// budget figure and must stay at or below 1. Two-core figures come from a second run:
//   LP_NUM_THREADS=2 bench_render_career --benchmark_filter=w:640
// The level is drawn with the game's default graphics setting; BL_DRAW_DISTANCE=0 (or a
// number of metres) times another draw distance.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AppFrameRatio.h"
#include "content/art/SpriteFactory.h"
#include "content/autopilot/Autopilot.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/GameContent.h"
#include "platform/app/FrameDrawer.h"
#include "platform/audio/AssetPaths.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiRenderer.h"

namespace {

using namespace bl;
constexpr float kDt = 1.0f / 60.0f;

// The game as it ships, on an empty in-memory store, with a Career level (1 unless asked)
// driven by its autopilot to a moment of the route and held there.
class Level {
 public:
  static Level& Get() {
    static Level level;
    return level;
  }
  // False and a reason when the level cannot be reached. A fresh load draws the objective
  // dialog's frame first, as the game does, so the UI atlas fills in the game's order.
  bool At(float seconds, std::string& why, bench::FrameGl& gl, int w, int h, int level = 1) {
    if (!loaded_ || seconds < clock_ || level != level_) {
      level_ = level;
      if (!Load(why, gl, w, h)) return false;
    }
    for (; clock_ + 0.5f * kDt < seconds; clock_ += kDt) {
      Engine::Frame(kDt);
      RewardedVideo::Tick(kDt);
    }
    return true;
  }

 private:
  Level() {
    SettingsStore::OpenInMemory();
    Analytics::UseMemorySink();
    AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
    levelfile::LevelFiles::SetDirectory("");
    art::SpriteFactory::RegisterAll();
    scenes::MakeGameContent().registerAll();
  }
  bool Load(std::string& why, bench::FrameGl& gl, int w, int h) {
    SceneManager::Unload();
    RunState::Reset();
    loaded_ = false;
    const std::string scene = "Level" + std::to_string(level_);
    if (!SceneManager::LoadSceneNow(scene)) {
      why = scene + " does not load: " + SceneManager::lastError();
      return false;
    }
    // Unloaded before the exit tears down the engine's own state, which a scene's objects
    // still reach (registered after that state is made, so it runs first).
    static const int unloadAtExit = std::atexit([] { SceneManager::Unload(); });
    (void)unloadAtExit;
    Engine::Frame(kDt);
    gl.device->SetSize(w, h);
    ui::Canvas::SetScreenSize(w, h);
    gl.device->BeginFrame();
    app::DrawFrame(*gl.renderer, w, h);
    gl.device->Present();
    GameObject* ok = GameObject::FindPath("ObjectiveDialog/OkButtonClicked");
    if (!ok) {
      why = scene + " has no ObjectiveDialog/OkButtonClicked";
      return false;
    }
    if (!ui::UiAutomation::Tap(*ok, &why) || !autopilot::CareerAutopilot(true, why)) return false;
    clock_ = kDt;
    loaded_ = true;
    return true;
  }
  bool loaded_ = false;
  float clock_ = 0.0f;
  int level_ = 1;
};

// Args: width, height, seconds into the level. The level is held still while both frames are
// drawn in turn, so a machine busy with other work slows both alike.
void FrameRatio(benchmark::State& state, int level) {
  bench::FrameGl* gl = bench::FrameGl::Ready(state);
  if (!gl) return;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::string why;
  if (!Level::Get().At(static_cast<float>(state.range(2)), why, *gl, w, h, level)) {
    state.SkipWithError(why.c_str());
    return;
  }
  if (const char* d = std::getenv("BL_DRAW_DISTANCE")) RenderQuality::drawDistance = std::stof(d);
  bench::TimeAppFrame(state, *gl, w, h, "career_ms");
  const gfx::FrameStats& st = gl->renderer->stats();
  state.counters["casters"] = st.shadowInstances;
  state.counters["culled"] = st.culled;
  state.counters["glyphs"] = st.glyphs;
}

void BM_CareerFrameRatio(benchmark::State& state) {
  FrameRatio(state, 1);
}
// The heaviest level drawn: level 10 among its towers and at its crossing.
void BM_HeaviestCareerFrameRatio(benchmark::State& state) {
  FrameRatio(state, 10);
}

// The depot at the start, the shopping street, the bend by the pond and the final stretch.
void Spots(benchmark::internal::Benchmark* b) {
  for (int size : {1280, 640})
    for (int s : {3, 20, 45, 75}) b->Args({size, size * 9 / 16, s});
}

// Where a frame's time goes, to find what to make cheaper (not a budget figure: absolute times
// drift with the machine's load). Parts: 0 the whole frame, 1 without shadows, 2 the scene
// without the HUD, 3 the HUD alone, 4 an empty frame.
void BM_CareerFrameParts(benchmark::State& state) {
  bench::FrameGl* ready = bench::FrameGl::Ready(state);
  if (!ready) return;
  bench::FrameGl& gl = *ready;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::string why;
  if (!Level::Get().At(static_cast<float>(state.range(2)), why, gl, w, h)) {
    state.SkipWithError(why.c_str());
    return;
  }
  const int part = static_cast<int>(state.range(3));
  gl.device->SetSize(w, h);
  ui::Canvas::SetScreenSize(w, h);
  for (Light* l : Light::Live()) l->shadows = part != 1;
  for (auto _ : state) {
    gl.device->BeginFrame();
    gl.renderer->BeginFrame(w, h);
    if (part <= 2) SceneRenderer::Draw(*gl.renderer);
    if (part <= 1 || part == 3) ui::UiRenderer::Draw(*gl.renderer);
    gl.renderer->EndFrame();
    gl.device->Present();
    gl.device->Finish();
  }
  for (Light* l : Light::Live()) l->shadows = true;
}

}  // namespace

BENCHMARK(BM_CareerFrameRatio)
    ->Apply(Spots)
    ->ArgNames({"w", "h", "s"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HeaviestCareerFrameRatio)
    ->ArgsProduct({{1280}, {720}, {20, 150}})
    ->ArgNames({"w", "h", "s"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CareerFrameParts)
    ->ArgsProduct({{1280}, {720}, {3}, {0, 1, 2, 3, 4}})
    ->ArgsProduct({{640}, {360}, {3}, {0, 1, 2, 3, 4}})
    ->ArgNames({"w", "h", "s", "part"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
