// Pointer routing over a full screen of widgets: hit-testing 500 widgets (against the bare
// cost of testing 500 rectangles, the ratio being the figure to watch), a held finger
// dragging, and making the procedural sprites at start-up.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "content/art/DriveIcons.h"
#include "content/art/MenuIcons.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace bl;
using namespace bl::ui;

namespace {

constexpr int kPanels = 10;
constexpr int kPerPanel = 50;

// Ten panels of fifty buttons, each button an image with a label over it; a few panels
// turned a little, as dialogs that pop in are.
void Load500() {
  RunState::Reset();
  Canvas::SetScreenSize(1920, 1080);
  SceneManager::Register("Ui500", [](Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < kPanels; ++p) {
      GameObject* panel = GameObject::Create("panel", canvas);
      panel->AddComponent<RectTransform>().Place({0, 0}, {40.0f + 185.0f * p, 40}, {170, 1000},
                                                 {0, 0});
      panel->AddComponent<Image>();
      if (p % 3 == 1) panel->transform().setLocalEulerAngles({0, 0, 4});
      for (int b = 0; b < kPerPanel; ++b) {
        GameObject* o = GameObject::Create("button", panel);
        o->AddComponent<RectTransform>().Place({0, 0}, {5, 5.0f + 19.8f * b}, {160, 18}, {0, 0});
        o->AddComponent<Image>();
        o->AddComponent<Button>();
        GameObject* label = GameObject::Create("label", o);
        label->AddComponent<RectTransform>().Stretch();
        label->AddComponent<Text>().text = "Button";
      }
    }
    return true;
  });
  SceneManager::LoadSceneNow("Ui500");
}

std::vector<glm::vec2> Points(int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
  std::vector<glm::vec2> out(static_cast<size_t>(n));
  for (auto& p : out) p = {x(rng), y(rng)};
  return out;
}

void BM_HitTest500Widgets(benchmark::State& state) {
  Load500();
  const auto points = Points(1024);
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    GameObject* o = EventSystem::HitTest(points[i++ & 1023]);
    hits += o != nullptr;
    benchmark::DoNotOptimize(o);
  }
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  SceneManager::Unload();
}
BENCHMARK(BM_HitTest500Widgets)->Unit(benchmark::kMicrosecond);

// The reference: 510 axis-aligned rectangles tested against the point in a flat array,
// front to back, the least any hit test of this screen could do.
void BM_Reference510Rects(benchmark::State& state) {
  std::vector<Rect> rects;
  for (int p = 0; p < kPanels; ++p) {
    rects.push_back({40.0f + 185.0f * p, 40, 170, 1000});
    for (int b = 0; b < kPerPanel; ++b)
      rects.push_back({45.0f + 185.0f * p, 45.0f + 19.8f * b, 160, 18});
  }
  const auto points = Points(1024);
  size_t i = 0;
  for (auto _ : state) {
    const glm::vec2 p = points[i++ & 1023];
    int found = -1;
    for (int k = static_cast<int>(rects.size()) - 1; k >= 0 && found < 0; --k)
      if (rects[static_cast<size_t>(k)].Contains(p)) found = k;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Reference510Rects)->Unit(benchmark::kMicrosecond);

// A finger held on the wheel while the screen carries the 500 widgets: one move per frame.
void BM_DragHeldPointer(benchmark::State& state) {
  Load500();
  GameObject* canvas = GameObject::Find("Canvas");
  GameObject* wheel = GameObject::Create("wheel", canvas);
  wheel->AddComponent<RectTransform>().Place({0, 0}, {1500, 100}, {400, 400}, {0, 0});
  wheel->AddComponent<Image>();
  float angle = 0;
  wheel->AddComponent<EventTrigger>().Add(EventTriggerType::Drag,
                                          [&](const PointerEventData& e) { angle += e.delta.x; });
  EventSystem::PointerDown(1, {1700, 300});
  float x = 0;
  for (auto _ : state) {
    x = x > 100 ? 0 : x + 1;
    EventSystem::PointerMove(1, {1650 + x, 300});
  }
  benchmark::DoNotOptimize(angle);
  EventSystem::CancelAll();
  SceneManager::Unload();
}
BENCHMARK(BM_DragHeldPointer)->Unit(benchmark::kMicrosecond);

void BM_MakeAllSprites(benchmark::State& state) {
  for (auto _ : state) {
    art::MenuIcons::RegisterAll();
    art::DriveIcons::RegisterAll();
  }
}
BENCHMARK(BM_MakeAllSprites)->Unit(benchmark::kMillisecond);

}  // namespace
