// A Balloon mode frame with 30 balloons and 30 dummies tied to the burglar (60 hinge joints on
// one body, every balloon climbing), on the real scene "BalloonMode 2": the game logic and
// physics of a frame headless, and the drawn frame timed in turn with the bare-GL reference at
// the same size and thread count (`ratio`, the budget figure, must stay at or below 1).
// Two-core figures: LP_NUM_THREADS=2 bench_balloon_frame --benchmark_filter=w:640
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "AppFrameRatio.h"
#include "common/CountingNew.h"
#include "content/art/SpriteFactory.h"
#include "content/scenes/GameContent.h"
#include "gameplay/SettingsKeys.h"
#include "platform/app/FrameDrawer.h"
#include "platform/audio/AssetPaths.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAutomation.h"
#include "world/raycastFirring.h"

namespace {

using namespace bl;
constexpr float kDt = 1.0f / 60.0f;
// With 30 balloons he reaches the sky in about 6 s: the level is set up again before that.
constexpr int kStretchFrames = 240;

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

// Level 1 running, `balloons` balloons (and as many dummies) tied over the burglar's chest,
// their joints engaged. False and why when the scene is not as expected.
bool SetUp(int balloons, std::string& why) {
  RegisterOnce();
  SceneManager::Unload();
  RunState::Reset();
  SettingsStore::OpenInMemory();
  SettingsStore::SetInt(keys::CurrentMode, 3);
  SettingsStore::SetInt(keys::CurrentLevelKey(3), 1);
  if (!SceneManager::LoadSceneNow("BalloonMode 2")) {
    why = SceneManager::lastError();
    return false;
  }
  Engine::Frame(kDt);
  GameObject* ok = GameObject::FindPath("ObjectiveDialog/OkButtonClicked");
  if (!ok || !ui::UiAutomation::Tap(*ok, &why)) return false;
  Engine::Frame(kDt);
  auto* gun = GameObject::FindObjectOfType<raycastFirring>();
  GameObject* enemy = GameObject::FindWithTag("Enemy");
  if (!gun || !enemy) {
    why = "no gun or no enemy in the scene";
    return false;
  }
  for (int i = 0; i < balloons; ++i) {
    const float x = -0.3f + 0.6f * static_cast<float>(i % 6) / 5.0f;
    const float y = 0.1f + 0.1f * static_cast<float>(i / 6);
    gun->TieBalloonAt(enemy->transform().TransformPoint({x, y, 0.35f}));
  }
  for (int i = 0; i < 3; ++i) Engine::Frame(kDt);
  for (HingeJoint* j : GameObject::FindObjectsOfType<HingeJoint>())
    if (!j->engaged()) {
      why = "a balloon's joint did not take hold";
      return false;
    }
  return true;
}

// One frame of 1/60 s: every balloon's climb, the joints solved with the burglar's body, the
// triggers, the countdown and the HUD. No drawing.
void BM_BalloonFrame(benchmark::State& state) {
  const int balloons = static_cast<int>(state.range(0));
  std::string why;
  if (!SetUp(balloons, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  int frame = 0;
  long counted = 0, frames = 0;
  for (auto _ : state) {
    if (++frame % kStretchFrames == 0) {
      state.PauseTiming();
      SetUp(balloons, why);
      state.ResumeTiming();
    }
    test::heap::news = 0;
    test::heap::counting = true;
    Engine::Frame(kDt);
    test::heap::counting = false;
    counted += test::heap::news;
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(counted) / static_cast<double>(frames) : 0.0;
  state.counters["joints"] =
      static_cast<double>(GameObject::FindObjectsOfType<HingeJoint>().size());
  SceneManager::Unload();
}
BENCHMARK(BM_BalloonFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

// Args: width, height. The burglar 2 s into his climb under 30 balloons, in view, held still
// while both frames are drawn in turn.
void BM_BalloonFrameRatio(benchmark::State& state) {
  bench::FrameGl* gl = bench::FrameGl::Ready(state);
  if (!gl) return;
  std::string why;
  if (!SetUp(30, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) Engine::Frame(kDt);
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  bench::TimeAppFrame(state, *gl, w, h, "balloon_ms");
  SceneManager::Unload();
}
BENCHMARK(BM_BalloonFrameRatio)
    ->Args({1280, 720})
    ->Args({640, 360})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
