// Frame cost of the object model: behaviours updated per frame, and scene loads.
#include <benchmark/benchmark.h>

#include "platform/base/RunState.h"
#include "platform/core/Behaviour.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

using namespace bl;

namespace {

// Gives each object a small but real per-frame cost: a virtual Update that writes its transform.
// At the 1/60 s step used here that is 90 / 60 = 1.5 degrees of yaw a frame.
class Spinner : public Behaviour {
 public:
  void Update() override { transform().Rotate({0, 90.0f * Time::deltaTime(), 0}); }
};

void BM_FrameOf2000Behaviours(benchmark::State& state) {
  RunState::Reset();
  SceneManager::Register("Bench2000", [](Scene&) {
    for (int i = 0; i < 2000; ++i) {
      auto* o = GameObject::Create("Spinner " + std::to_string(i));
      // A grid 50 wide and 40 deep: the integer division is intended, so i = 1999 lands at (49, 0,
      // 39).
      o->transform().setPosition({float(i % 50), 0, float(i / 50)});
      o->AddComponent<Spinner>();
    }
    return true;
  });
  SceneManager::LoadSceneNow("Bench2000");
  // One untimed frame first, so that work done only on the first frame after a load stays out of
  // the figure.
  Engine::Frame(1.0f / 60);
  for (auto _ : state) Engine::Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 2000);
  SceneManager::Unload();
}
BENCHMARK(BM_FrameOf2000Behaviours)->Unit(benchmark::kMicrosecond);

// A scene of 5,000 objects in a shallow tree (groups of 50, like props along a road), each
// with a behaviour, built and woken.
void RegisterBench5000() {
  SceneManager::Register("Bench5000", [](Scene&) {
    // Each group object counts too: 100 * (1 + 49) = 5,000 objects, of which the 4,900 props carry
    // a Spinner.
    for (int g = 0; g < 100; ++g) {
      auto* group = GameObject::Create("Group " + std::to_string(g));
      for (int i = 0; i < 49; ++i) {
        auto* o = GameObject::Create("Prop " + std::to_string(i), group);
        o->transform().setLocalPosition({float(i), 0, float(g)});
        o->AddComponent<Spinner>();
      }
    }
    return true;
  });
}

void BM_Load5000ObjectScene(benchmark::State& state) {
  RunState::Reset();
  RegisterBench5000();
  for (auto _ : state) {
    // Nothing is unloaded between iterations, so from the second one on each load starts with the
    // previous Bench5000 still current.
    SceneManager::LoadSceneNow("Bench5000");
    benchmark::DoNotOptimize(SceneManager::current());
  }
  SceneManager::Unload();
}
BENCHMARK(BM_Load5000ObjectScene)->Unit(benchmark::kMillisecond);

void BM_FindByNameIn5000(benchmark::State& state) {
  RunState::Reset();
  RegisterBench5000();
  SceneManager::LoadSceneNow("Bench5000");
  // The name occurs once in every group, as its last prop, so 100 objects match.
  for (auto _ : state) benchmark::DoNotOptimize(GameObject::Find("Prop 48"));
  SceneManager::Unload();
}
BENCHMARK(BM_FindByNameIn5000)->Unit(benchmark::kMicrosecond);

}  // namespace
