// A frame of Career level 1 as the game builds it from its file, with all of its traffic and
// the autopilot driving the bus: game logic and physics, headless. (The drawn frame against the
// rendering budget's reference is bench/render_career.cpp.)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "content/art/SpriteFactory.h"
#include "content/autopilot/Autopilot.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/GameContent.h"
#include "content/scenes/LevelScene.h"
#include "content/world/LevelWorldBuilder.h"
#include "platform/audio/AssetPaths.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAutomation.h"

namespace {

using namespace bl;
using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60.0f;
// A measured stretch of driving: from the start, through the first junction and the bends.
constexpr int kWarmFrames = 120;
constexpr int kStretchFrames = 60 * 40;

void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
  ui::Canvas::SetScreenSize(1920, 1080);
  art::SpriteFactory::RegisterAll();
  scenes::MakeGameContent().registerAll();
}

// Level 1 with `cars` traffic cars in all (its own routes, more cars on each).
void LoadLevel(int cars) {
  RegisterOnce();
  SceneManager::Unload();
  RunState::Reset();
  SettingsStore::OpenInMemory();
  std::string why;
  auto data = levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(1), &why);
  if (!data) return;
  levelfile::LevelData busy = *data;
  if (cars > 0) {
    const int routes = static_cast<int>(busy.traffic.size());
    for (int i = 0; i < routes; ++i)
      busy.traffic[static_cast<size_t>(i)].cars = cars / routes + (i < cars % routes ? 1 : 0);
  }
  Templates::Register("Level1",
                      [busy](Scene&) { return world_build::BuildLevelWorld(busy, "Level1"); });
  SceneManager::LoadSceneNow("Level1");
  std::string tapWhy;
  if (GameObject* ok = GameObject::FindPath("OkButtonClicked")) ui::UiAutomation::Tap(*ok, &tapWhy);
  autopilot::CareerAutopilot(true, why);
  for (int i = 0; i < kWarmFrames; ++i) Engine::Frame(kDt);
  // The level as it ships, for whatever runs next.
  scenes::RegisterCareerScenes();
}

// Entering the level, warm: the file read and checked, the scene and the world built, every
// object woken. The budget for any scene is 50 ms.
void BM_LoadLevel1(benchmark::State& state) {
  RegisterOnce();
  SettingsStore::OpenInMemory();
  for (auto _ : state) {
    SceneManager::LoadSceneNow("Level1");
    state.PauseTiming();
    SceneManager::Unload();
    RunState::Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadLevel1)->Unit(benchmark::kMillisecond);

// The same for Hairpin Hill, whose road climbs on banks that meet the legs round each hairpin.
void BM_LoadHillLevel(benchmark::State& state) {
  RegisterOnce();
  SettingsStore::OpenInMemory();
  for (auto _ : state) {
    SceneManager::LoadSceneNow("Level6");
    state.PauseTiming();
    SceneManager::Unload();
    RunState::Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadHillLevel)->Unit(benchmark::kMillisecond);

int TrafficCount() {
  GameObject* t = GameObject::FindPath("Traffic");
  return t ? t->transform().childCount() : 0;
}

// One frame of 1/60 s: input, every FixedUpdate (the AI drivers, the input bridge, the
// autopilot), the physics steps and contacts, every Update and LateUpdate (camera rig, stops,
// checkpoints, HUD), scheduled calls. No drawing.
void BM_CareerFrame(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  LoadLevel(cars);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kStretchFrames == 0) {
      state.PauseTiming();
      LoadLevel(cars);
      state.ResumeTiming();
    }
    Engine::Frame(kDt);
  }
  state.counters["cars"] = TrafficCount();
  state.counters["objects"] = static_cast<double>(SceneManager::current()->objectCount());
  SceneManager::Unload();
}
BENCHMARK(BM_CareerFrame)->Arg(0)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// A shipped Career level as its file builds it, the autopilot at the wheel.
void LoadCareerLevel(int level) {
  RegisterOnce();
  SceneManager::Unload();
  RunState::Reset();
  SettingsStore::OpenInMemory();
  SceneManager::LoadSceneNow("Level" + std::to_string(level));
  std::string why;
  if (GameObject* ok = GameObject::FindPath("OkButtonClicked")) ui::UiAutomation::Tap(*ok, &why);
  autopilot::CareerAutopilot(true, why);
  for (int i = 0; i < kWarmFrames; ++i) Engine::Frame(kDt);
}

int ScriptedCount() {
  GameObject* t = GameObject::FindPath("Scripted");
  return t ? t->transform().childCount() : 0;
}

// A frame of each Career level as it ships, with its own traffic and scripted props, over its
// first 40 s of driving: which level is the heaviest, and what its frame costs.
void BM_CareerLevelFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  LoadCareerLevel(level);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kStretchFrames == 0) {
      state.PauseTiming();
      LoadCareerLevel(level);
      state.ResumeTiming();
    }
    Engine::Frame(kDt);
  }
  state.counters["cars"] = TrafficCount();
  state.counters["scripted"] = ScriptedCount();
  state.counters["objects"] = static_cast<double>(SceneManager::current()->objectCount());
  SceneManager::Unload();
}
BENCHMARK(BM_CareerLevelFrame)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

double MeanFrameMicros(int cars) {
  LoadLevel(cars);
  const auto t0 = Clock::now();
  for (int i = 0; i < kStretchFrames; ++i) Engine::Frame(kDt);
  const auto t1 = Clock::now();
  SceneManager::Unload();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / kStretchFrames;
}

// The traffic budget is a ratio: 80 cars may cost at most 2.2 times what 40 cost. Each is
// timed five times, in turn with the other, and the fastest stretch of each counts: on a
// machine busy with other work one slow 40-second stretch would otherwise decide the ratio.
void BM_Cost80AgainstCost40(benchmark::State& state) {
  double t40 = 0.0, t80 = 0.0;
  for (auto _ : state) {
    t40 = t80 = std::numeric_limits<double>::max();
    for (int turn = 0; turn < 5; ++turn) {
      t40 = std::min(t40, MeanFrameMicros(40));
      t80 = std::min(t80, MeanFrameMicros(80));
    }
  }
  state.counters["us_40"] = t40;
  state.counters["us_80"] = t80;
  state.counters["ratio"] = t80 / t40;
}
BENCHMARK(BM_Cost80AgainstCost40)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
