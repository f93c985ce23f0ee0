// Free driving on the town map with all of its traffic and the autopilot lapping the ring:
// the game logic and physics of a frame (headless), entering the scene, and the drawn frame by
// day and by night timed in turn with the bare-GL reference frame (`ratio` is the budget
// figure and must stay at or below 1). Two-core figures come from a second run:
//   LP_NUM_THREADS=2 bench_freemode_frame --benchmark_filter=w:640
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AppFrameRatio.h"
#include "content/art/SpriteFactory.h"
#include "content/autopilot/Autopilot.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/GameContent.h"
#include "gameplay/GameConstants.h"
#include "platform/app/FrameDrawer.h"
#include "platform/audio/AssetPaths.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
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

void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  SettingsStore::OpenInMemory();
  Analytics::UseMemorySink();
  AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
  levelfile::LevelFiles::SetDirectory("");
  ui::Canvas::SetScreenSize(1920, 1080);
  art::SpriteFactory::RegisterAll();
  scenes::MakeGameContent().registerAll();
}

// The map in the given environment (1 day, 2 night), driven by the autopilot for `seconds`.
bool Drive(int environment, float seconds, std::string& why) {
  RegisterOnce();
  SceneManager::Unload();
  RunState::Reset();
  SettingsStore::SetInt("SelectedBus", 1);
  GameConstants::enviormentNo = environment;
  if (!SceneManager::LoadSceneNow("FreeMode")) {
    why = "FreeMode does not load: " + SceneManager::lastError();
    return false;
  }
  Engine::Frame(kDt);
  GameObject* ok = GameObject::FindPath("ObjectiveDialog/OkButtonClicked");
  if (!ok || !ui::UiAutomation::Tap(*ok, &why) || !autopilot::CareerAutopilot(true, why)) {
    if (why.empty()) why = "FreeMode has no objective OK button";
    return false;
  }
  for (float t = 0.0f; t < seconds; t += kDt) {
    Engine::Frame(kDt);
    RewardedVideo::Tick(kDt);
  }
  return true;
}

// Entering free driving, warm: the map file read and checked, the scene and the town built,
// every object woken. The budget for any scene is 50 ms.
void BM_LoadFreeMode(benchmark::State& state) {
  RegisterOnce();
  GameConstants::enviormentNo = static_cast<int>(state.range(0));
  for (auto _ : state) {
    SceneManager::LoadSceneNow("FreeMode");
    state.PauseTiming();
    SceneManager::Unload();
    RunState::Reset();
    state.ResumeTiming();
  }
  GameConstants::enviormentNo = 1;
}
BENCHMARK(BM_LoadFreeMode)->ArgName("env")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Of that, reading and checking the map's file.
void BM_ReadFreeMap(benchmark::State& state) {
  RegisterOnce();
  std::string why;
  for (auto _ : state)
    benchmark::DoNotOptimize(levelfile::LevelFiles::Load("free-town.json", &why));
}
BENCHMARK(BM_ReadFreeMap)->Unit(benchmark::kMillisecond);

// One frame of 1/60 s with the map's traffic: every FixedUpdate (AI drivers, input bridge,
// autopilot), the physics steps, every Update and LateUpdate, scheduled calls. No drawing.
void BM_FreeModeFrame(benchmark::State& state) {
  std::string why;
  if (!Drive(1, 5.0f, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) Engine::Frame(kDt);
  GameObject* traffic = GameObject::FindPath("Traffic");
  state.counters["cars"] = traffic ? traffic->transform().childCount() : 0;
  state.counters["objects"] = static_cast<double>(SceneManager::current()->objectCount());
  SceneManager::Unload();
}
BENCHMARK(BM_FreeModeFrame)->Unit(benchmark::kMicrosecond);

// Args: width, height, environment, seconds of driving. The town is held still while both
// frames are drawn in turn.
void BM_FreeModeFrameRatio(benchmark::State& state) {
  bench::FrameGl* gl = bench::FrameGl::Ready(state);
  if (!gl) return;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::string why;
  if (!Drive(static_cast<int>(state.range(2)), static_cast<float>(state.range(3)), why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  bench::TimeAppFrame(state, *gl, w, h, "freemode_ms");
  const gfx::FrameStats& st = gl->renderer->stats();
  state.counters["culled"] = st.culled;
  SceneManager::Unload();
  GameConstants::enviormentNo = 1;
}

// By day and by night, on the west side of the ring and in the town beyond the first corner.
void Views(benchmark::internal::Benchmark* b) {
  for (int size : {1280, 640})
    for (int env : {1, 2})
      for (int s : {10, 60}) b->Args({size, size * 9 / 16, env, s});
}

// Where a drawn frame's time goes, each part timed in turn with the reference (the ratios add
// up roughly; an empty frame is what every part pays anyway). Args: width, height,
// environment, seconds, part: 0 the whole frame, 1 without the corner insets, 2 the scene
// without the HUD, 3 the HUD alone, 4 an empty frame.
void BM_FreeModeFrameParts(benchmark::State& state) {
  bench::FrameGl* gl = bench::FrameGl::Ready(state);
  if (!gl) return;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::string why;
  if (!Drive(static_cast<int>(state.range(2)), static_cast<float>(state.range(3)), why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  const int part = static_cast<int>(state.range(4));
  std::vector<GameObject*> insets;
  for (Camera* c : Camera::DrawOrder())
    if (c->rect.z < 1.0f || c->rect.w < 1.0f) insets.push_back(&c->gameObject());
  if (part == 1)
    for (GameObject* o : insets) o->SetActive(false);
  gl->device->SetSize(w, h);
  ui::Canvas::SetScreenSize(w, h);
  bench::TimeAgainstReference(state, *gl->device, *gl->reference, w, h, "part_ms", [&](float) {
    if (part == 0 || part == 1) {
      app::DrawFrame(*gl->renderer, w, h);
      return;
    }
    gl->renderer->BeginFrame(w, h);
    if (part == 2) SceneRenderer::Draw(*gl->renderer);
    if (part == 3) ui::UiRenderer::Draw(*gl->renderer);
    gl->renderer->EndFrame();
  });
  state.counters["insets"] = static_cast<double>(insets.size());
  state.counters["triangles"] = gl->renderer->stats().triangles;
  for (GameObject* o : insets) o->SetActive(true);
  SceneManager::Unload();
  GameConstants::enviormentNo = 1;
}

}  // namespace

BENCHMARK(BM_FreeModeFrameParts)
    ->ArgsProduct({{1280}, {720}, {1, 2}, {10, 60}, {0, 1, 2, 3, 4}})
    ->ArgsProduct({{640}, {360}, {1}, {10}, {0, 1, 2, 3, 4}})
    ->ArgNames({"w", "h", "env", "s", "part"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FreeModeFrameRatio)
    ->Apply(Views)
    ->ArgNames({"w", "h", "env", "s"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
