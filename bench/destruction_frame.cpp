// A Destruction frame at its heaviest: the last level, every getaway and public car released,
// the roadside stacks burst into loose parts, the autopilot working the hurdle. Two figures:
// the frame's game logic and physics headless (BM_DestructionFrame), and the drawn frame timed
// in turn with the bare-GL reference frame (BM_DestructionFrameRatio: `ratio` is the budget
// figure and must stay at or below 1). Two-core figures come from a second run:
//   LP_NUM_THREADS=2 bench_destruction_frame --benchmark_filter=w:640
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AppFrameRatio.h"
#include "content/art/SpriteFactory.h"
#include "content/autopilot/Autopilot.h"
#include "content/scenes/GameContent.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/app/FrameDrawer.h"
#include "platform/audio/AssetPaths.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/AIDriver.h"
#include "world/kineticScript.h"

namespace {

using namespace bl;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kLevel = 10;
// By then every car is out and the first catches have thrown the stacks down.
constexpr float kBusiest = 10.0f;
// A measured stretch, ending before the level does.
constexpr int kStretchFrames = 60 * 8;

void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
  Analytics::UseMemorySink();
  ui::Canvas::SetScreenSize(1920, 1080);
  art::SpriteFactory::RegisterAll();
  scenes::MakeGameContent().registerAll();
}

// The level played by its autopilot up to its busiest moment; false and why when it cannot.
bool LoadBusiest(std::string& why) {
  RegisterOnce();
  SceneManager::Unload();
  RunState::Reset();
  SettingsStore::OpenInMemory();
  SettingsStore::SetInt(keys::CurrentMode, 2);
  SettingsStore::SetInt(keys::CurrentLevelKey(2), kLevel);
  if (!SceneManager::LoadSceneNow("DestructionLevels")) {
    why = "DestructionLevels does not load: " + SceneManager::lastError();
    return false;
  }
  if (!autopilot::CareerAutopilot(true, why)) return false;
  for (float t = 0.0f; t < kBusiest; t += kDt) {
    Engine::Frame(kDt);
    RewardedVideo::Tick(kDt);
  }
  return true;
}

void Count(benchmark::State& state) {
  int cars = 0, loose = 0;
  for (AIDriver* d : GameObject::FindObjectsOfType<AIDriver>()) cars += d != nullptr;
  for (Rigidbody* b : GameObject::FindObjectsOfType<Rigidbody>())
    loose += b->gameObject().transform().parent() == nullptr &&
             !b->gameObject().GetComponent<AIDriver>();
  state.counters["cars"] = cars;
  state.counters["loose_bodies"] = loose;
  state.counters["objects"] = static_cast<double>(SceneManager::current()->objectCount());
}

// One frame of 1/60 s: the cars' drivers, the autopilot, the hurdle, the public traffic, the
// physics steps with every loose part, contacts and triggers, scheduled calls. No drawing.
void BM_DestructionFrame(benchmark::State& state) {
  std::string why;
  if (!LoadBusiest(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kStretchFrames == 0) {
      state.PauseTiming();
      LoadBusiest(why);
      state.ResumeTiming();
    }
    Engine::Frame(kDt);
  }
  Count(state);
  SceneManager::Unload();
}
BENCHMARK(BM_DestructionFrame)->Unit(benchmark::kMicrosecond);

// Entering the scene, warm: all ten levels built, the chosen one woken. The budget for any
// scene is 50 ms.
void BM_LoadDestructionLevels(benchmark::State& state) {
  RegisterOnce();
  SettingsStore::OpenInMemory();
  SettingsStore::SetInt(keys::CurrentMode, 2);
  int failed = 0;
  double objects = 0.0;
  for (auto _ : state) {
    failed += !SceneManager::LoadSceneNow("DestructionLevels");
    state.PauseTiming();
    objects = static_cast<double>(SceneManager::current()->objectCount());
    SceneManager::Unload();
    RunState::Reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = objects;
  if (failed) state.SkipWithError(("the scene did not load: " + SceneManager::lastError()).c_str());
}
BENCHMARK(BM_LoadDestructionLevels)->Unit(benchmark::kMillisecond);

// Args: width, height. The level is held still while both frames are drawn in turn.
void BM_DestructionFrameRatio(benchmark::State& state) {
  bench::FrameGl* gl = bench::FrameGl::Ready(state);
  if (!gl) return;
  std::string why;
  if (!LoadBusiest(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  bench::TimeAppFrame(state, *gl, w, h, "destruction_ms");
  Count(state);
  ui::Canvas::SetScreenSize(1920, 1080);
  // Not left to the exit: the scene's objects would be torn down after the scheduler.
  SceneManager::Unload();
}
BENCHMARK(BM_DestructionFrameRatio)
    ->Args({1280, 720})
    ->Args({640, 360})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
