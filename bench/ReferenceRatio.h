#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/render/GraphicsDevice.h"
#include "reference/ReferenceWorkload.h"

namespace bl::bench {

// Draws the bare-GL reference frame and then `draw(t)` on every iteration, each finished on the
// GPU before the clock is read, so a machine busy with other work slows both alike. Sets the
// counters "reference_ms", `oursCounter` (both per frame) and "ratio" (ours / reference), the
// budget figure. `t` is the animation time both frames share.
template <class Draw>
void TimeAgainstReference(benchmark::State& state, gfx::GraphicsDevice& device,
                          bench::ReferenceWorkload& reference, int w, int h,
                          const char* oursCounter, Draw&& draw) {
  using Clock = std::chrono::steady_clock;
  double ref = 0, ours = 0;
  float t = 0;
  for (auto _ : state) {
    const auto a = Clock::now();
    device.BeginFrame();
    reference.Draw(w, h, t += 0.01f);
    device.Present();
    device.Finish();
    const auto b = Clock::now();
    device.BeginFrame();
    draw(t);
    device.Present();
    device.Finish();
    const auto c = Clock::now();
    ref += std::chrono::duration<double, std::milli>(b - a).count();
    ours += std::chrono::duration<double, std::milli>(c - b).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["reference_ms"] = ref / n;
  state.counters[oursCounter] = ours / n;
  state.counters["ratio"] = ours / ref;
}

}  // namespace bl::bench
