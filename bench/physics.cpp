// Physics step cost with the bus and a crowd of AI cars on a road mesh, and ray casts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/BusVehicle.h"

namespace {
using namespace bl;

// Settling and timing both advance by this step, so the 250 settling frames of LoadTrafficScene
// make 5 s of simulated time.
constexpr float kStep = 0.02f;

// 1.2 km of ground in 20 m tiles, as a level's road pieces make it.
void AddRoadMesh() {
  // The 61 x 61 grid gives 3,721 shared vertices and 7,200 triangles, centred on the origin and
  // reaching 600 m each way.
  std::vector<glm::vec3> v;
  std::vector<int> idx;
  const int n = 60;
  const float tile = 20.0f, half = n * tile * 0.5f;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) v.push_back({x * tile - half, 0, z * tile - half});
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // Vertices lie row by row, n + 1 to a row. Tile (0, 0) has a = 0, b = 1, c = 61, d = 62 and
      // yields triangles (0, 61, 62) and (0, 62, 1); both wind so that the cross product of their
      // edges points up.
      const int a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      idx.insert(idx.end(), {a, c, d, a, d, b});
    }
  GameObject::Create("Road")->AddComponent<MeshCollider>().SetMesh(std::move(v), std::move(idx));
}

// Cars on eight rings of roads round the centre, clockwise, spaced out evenly.
void AddTraffic(int cars) {
  const float pi = std::numbers::pi_v<float>;
  for (int i = 0; i < cars; ++i) {
    const int ring = i % 8;
    // Counts the cars that fall on this ring, rounding up for the rings that get one more. With 10
    // cars, rings 0 and 1 hold two each and rings 2 to 7 hold one.
    const int onRing = (cars + 7 - ring) / 8;
    const int slot = i / 8;
    const float radius = 80.0f + 40.0f * static_cast<float>(ring);
    const float a0 = 2.0f * pi * static_cast<float>(slot) / static_cast<float>(std::max(onRing, 1));
    std::vector<glm::vec3> route;
    // The route starts at the car's own angle, so route[0] is also its spawn point. Points are 7.5
    // degrees apart and the last does not repeat the first.
    for (int k = 0; k < 48; ++k) {
      const float a = a0 + 2.0f * pi * static_cast<float>(k) / 48.0f;
      route.push_back({radius * std::sin(a), 0, radius * std::cos(a)});
    }
    GameObject* car = GameObject::Create("Car");
    car->transform().setPosition(route[0] + glm::vec3(0, 0.8f, 0));
    // At angle a the car stands at (sin a, cos a), and the tangent for growing a is (cos a, -sin
    // a), which is the direction of yaw a + 90 degrees. The car therefore starts facing along its
    // route.
    car->transform().setEulerAngles({0, glm::degrees(a0) + 90.0f, 0});
    const VehicleTuning t = VehicleTuning::Car();
    WheeledVehicle::AddChassis(*car, t);
    car->AddComponent<WheeledVehicle>(t);
    auto& ai = car->AddComponent<AIDriver>();
    // The route is moved away here, so the spawn position above has to be read from it first.
    ai.SetRoute(std::move(route), true);
    ai.targetSpeed = 40.0f / 3.6f;
  }
}

// Each benchmark below gets its world here, directly or through MeanFrameMicros. The old scene and
// run state are cleared first so that one run does not carry over into the next.
void LoadTrafficScene(int cars) {
  SceneManager::Unload();
  RunState::Reset();
  SettingsStore::OpenInMemory();
  SceneManager::Register("BenchTraffic", [cars](Scene&) {
    AddRoadMesh();
    GameObject* bus = GameObject::Create("Bus");
    bus->transform().setPosition({0, 1.2f, -20});
    const VehicleTuning t = VehicleTuning::Bus();
    WheeledVehicle::AddChassis(*bus, t);
    bus->AddComponent<BusVehicle>(t).SetInputs(0.2f, 0.5f, 0, 0);
    AddTraffic(cars);
    return true;
  });
  SceneManager::LoadSceneNow("BenchTraffic");
  // Settle on the springs and get going.
  for (int i = 0; i < 250; ++i) Engine::Frame(kStep);
}

// One frame of 0.02 s: every FixedUpdate (the AI drivers), the world step, the contacts.
void BM_StepBusAndCars(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  LoadTrafficScene(cars);
  // The scene runs on between iterations, so each timed frame is a later moment of the same
  // traffic, not a replay.
  for (auto _ : state) Engine::Frame(kStep);
  state.counters["cars"] = static_cast<double>(cars);
  // Rate and invert together give time divided by iterations times cars. The bus and the road are
  // part of that time, so their share per car shrinks as the crowd grows.
  state.counters["us_per_car"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * std::max(cars, 1),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  SceneManager::Unload();
}
BENCHMARK(BM_StepBusAndCars)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// Loading, settling and unloading stay outside the two clock readings. The frame count must be
// above zero, as the total is divided by it.
double MeanFrameMicros(int cars, int frames) {
  LoadTrafficScene(cars);
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Engine::Frame(kStep);
  const auto t1 = std::chrono::steady_clock::now();
  SceneManager::Unload();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}

// The budget is a ratio: 80 cars may cost at most 2.2 times what 40 cost.
void BM_CostOf80AgainstCostOf40(benchmark::State& state) {
  double ratio = 0.0, t40 = 0.0, t80 = 0.0;
  for (auto _ : state) {
    t40 = MeanFrameMicros(40, 500);
    t80 = MeanFrameMicros(80, 500);
    ratio = t80 / t40;
  }
  state.counters["us_40"] = t40;
  state.counters["us_80"] = t80;
  state.counters["ratio"] = ratio;
}
// One iteration already loads two scenes and runs 1,500 frames, settling included, so the library
// is kept from repeating it.
BENCHMARK(BM_CostOf80AgainstCostOf40)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000 rays of 100 m over the road and the traffic, in many directions.
void BM_Raycast1000(benchmark::State& state) {
  LoadTrafficScene(40);
  std::vector<std::pair<glm::vec3, glm::vec3>> rays;
  for (int i = 0; i < 1000; ++i) {
    const float a = 0.37f * static_cast<float>(i);
    const glm::vec3 o(200.0f * std::sin(a * 0.1f), 1.0f, 200.0f * std::cos(a * 0.13f));
    // The ray drops 0.05 m per metre of ground covered, so from 1 m up it meets the flat road
    // after about 20 m, well within the 100 m limit, unless something stops it sooner.
    rays.push_back({o, glm::normalize(glm::vec3(std::sin(a), -0.05f, std::cos(a)))});
  }
  int hits = 0;
  for (auto _ : state) {
    // Reset on each pass so that the counter reports the hits of one set of 1,000 rays, not a
    // running total.
    hits = 0;
    for (auto& [o, d] : rays) hits += Physics::Raycast(o, d, 100.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
  state.counters["us_per_ray"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 1000.0,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  SceneManager::Unload();
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

}  // namespace
