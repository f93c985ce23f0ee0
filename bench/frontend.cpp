// The front end's two waits a player feels: the cold start of the game to the first drawn frame
// of the main menu (budget 300 ms), and entering the level selection from the menu, up to its
// first drawn frame (budget 50 ms). Each figure stands beside the bare-GL reference frame drawn
// in the same run, so a loaded machine shows as a slower reference too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/art/SpriteFactory.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/GameContent.h"
#include "platform/app/FrameDrawer.h"
#include "platform/audio/AssetPaths.h"
#include "platform/base/RunState.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "reference/ReferenceWorkload.h"

namespace {

using namespace bl;
using Clock = std::chrono::steady_clock;
constexpr int kW = 1280, kH = 720;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Gl {
  std::unique_ptr<gfx::GraphicsDevice> device;
  std::unique_ptr<gfx::Renderer> renderer;
  std::unique_ptr<bench::ReferenceWorkload> reference;
  std::string error;
  double createMs = 0;
  static Gl& Get() {
    static Gl gl = [] {
      Gl g;
      const auto a = Clock::now();
      gfx::DeviceOptions o;
      o.offscreen = true;
      o.vsync = false;
      o.width = kW;
      o.height = kH;
      g.device = gfx::GraphicsDevice::Create(o, &g.error);
      if (!g.device) return g;
      const std::string font = std::string(BUSLINE_ASSET_DIR) + "/fonts/DejaVuSans.ttf";
      g.renderer = gfx::Renderer::Create({font, 1024}, &g.error);
      g.createMs = Ms(a, Clock::now());
      if (g.renderer) g.reference = bench::ReferenceWorkload::Create(font, &g.error);
      return g;
    }();
    return gl;
  }
};

// One frame of the loaded scene, drawn and finished on the GPU.
void DrawOneFrame(Gl& gl) {
  Engine::Frame(1.0f / 60.0f);
  gl.device->BeginFrame();
  app::DrawFrame(*gl.renderer, kW, kH);
  gl.device->Present();
  gl.device->Finish();
}

double ReferenceMs(Gl& gl) {
  const auto a = Clock::now();
  gl.device->BeginFrame();
  gl.reference->Draw(kW, kH, 0.5f);
  gl.device->Present();
  gl.device->Finish();
  return Ms(a, Clock::now());
}

bool Ready(benchmark::State& state, Gl& gl) {
  if (gl.device && gl.renderer && gl.reference) return true;
  state.SkipWithError(("no GL context: " + gl.error).c_str());
  return false;
}

// What the app does from its start to the first frame on screen, less the process and the
// window: the store, the game's pictures, every scene registered, the main menu built and its
// first frame drawn. The first iteration is the cold one (nothing cached in the run).
void BM_ColdStartToMainMenu(benchmark::State& state) {
  Gl& gl = Gl::Get();
  if (!Ready(state, gl)) return;
  ui::Canvas::SetScreenSize(kW, kH);
  double total = 0, reference = 0;
  for (auto _ : state) {
    SceneManager::Unload();
    RunState::Reset();
    const auto a = Clock::now();
    SettingsStore::OpenInMemory();
    Analytics::UseMemorySink();
    AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
    levelfile::LevelFiles::SetDirectory("");
    art::SpriteFactory::RegisterAll();
    scenes::MakeGameContent().registerAll();
    if (!SceneManager::LoadSceneNow("MainMenu")) {
      state.SkipWithError(("MainMenu does not load: " + SceneManager::lastError()).c_str());
      return;
    }
    DrawOneFrame(gl);
    total += Ms(a, Clock::now());
    reference += ReferenceMs(gl);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["start_ms"] = total / n;
  state.counters["gl_start_ms"] = gl.createMs;
  state.counters["reference_ms"] = reference / n;
  state.counters["budget_ms"] = 300;
}
BENCHMARK(BM_ColdStartToMainMenu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToMainMenu)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->Name("BM_WarmStartToMainMenu");

// From the main menu to the first drawn frame of the level selection: the menu torn down, the
// ten cards and their pictures made, one frame drawn.
void BM_EnterLevelSelection(benchmark::State& state) {
  Gl& gl = Gl::Get();
  if (!Ready(state, gl)) return;
  ui::Canvas::SetScreenSize(kW, kH);
  SceneManager::Unload();
  RunState::Reset();
  SettingsStore::OpenInMemory();
  Analytics::UseMemorySink();
  AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
  levelfile::LevelFiles::SetDirectory("");
  art::SpriteFactory::RegisterAll();
  scenes::MakeGameContent().registerAll();
  double total = 0, reference = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SceneManager::LoadSceneNow("MainMenu");
    DrawOneFrame(gl);
    state.ResumeTiming();
    const auto a = Clock::now();
    if (!SceneManager::LoadSceneNow("LevelSelection")) {
      state.SkipWithError(("LevelSelection does not load: " + SceneManager::lastError()).c_str());
      return;
    }
    DrawOneFrame(gl);
    total += Ms(a, Clock::now());
    state.PauseTiming();
    reference += ReferenceMs(gl);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["enter_ms"] = total / n;
  state.counters["reference_ms"] = reference / n;
  state.counters["budget_ms"] = 50;
}
BENCHMARK(BM_EnterLevelSelection)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
