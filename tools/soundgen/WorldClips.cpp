#include <algorithm>
#include <array>
#include <cmath>

#include "Clips.h"
#include "Voices.h"

namespace soundgen {

Buffer MakeCrash() {
  Buffer b(static_cast<size_t>(Samples(2.0)), 0.0f);
  Rng rng(51);
  // The body of the hit: a thud that falls in pitch.
  double phase = 0.0;
  for (size_t i = 0; i < static_cast<size_t>(Samples(1.2)); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 45.0 + 70.0 * std::exp(-t / 0.05);
    phase += f / kRate;
    b[i] += static_cast<float>(std::min(1.0, t / 0.001) * std::exp(-t / 0.18) *
                               std::sin(2 * kPi * phase));
  }
  AddNoiseBurst(b, 0.0, Biquad::HighPass(1200), 0.9f, 0.025, rng);
  // Sheet metal crumpling in a few quick blows, ringing at its own resonances.
  Buffer blows(b.size(), 0.0f);
  constexpr std::array<std::pair<double, float>, 5> kBlows = {
      {{0.0, 1.0f}, {0.045, 0.7f}, {0.11, 0.8f}, {0.19, 0.5f}, {0.31, 0.35f}}};
  for (const auto& [at, level] : kBlows) {
    AddNoiseBurst(blows, at, Biquad::HighPass(150), level, 0.06, rng, 0.001);
  }
  constexpr std::array<std::pair<double, double>, 6> kPanels = {
      {{380, 6}, {910, 9}, {1640, 10}, {2470, 12}, {3810, 14}, {5300, 16}}};
  for (const auto& [hz, q] : kPanels) {
    Biquad ring = Biquad::BandPass(hz, q);
    for (size_t i = 0; i < b.size(); ++i) b[i] += 1.6f * ring(blows[i]);
  }
  Biquad crunch = Biquad::LowPass(3000);
  for (size_t i = 0; i < b.size(); ++i) b[i] += 0.5f * crunch(blows[i]);
  // Glass and small parts landing afterwards, fewer and quieter as it settles.
  for (int k = 0; k < 18; ++k) {
    const double at = rng.Range(0.12, 1.3);
    const float level = static_cast<float>(0.25 * (1.0 - at / 1.5) * rng.Range(0.5, 1.0));
    AddDampedSine(b, at, rng.Range(2800, 7500), level, rng.Range(0.008, 0.03));
  }
  for (int k = 0; k < 5; ++k) {
    const double at = rng.Range(0.2, 0.9);
    AddDampedSine(b, at, rng.Range(600, 1200), 0.18f, 0.04);
    AddNoiseBurst(b, at, Biquad::BandPass(2500, 1.0), 0.3f, 0.006, rng);
  }
  Reverb(b, 0.15f, 0.8f);
  FadeOut(b, 0.3);
  Normalize(b, 0.95f);
  return b;
}

Buffer MakeFootsteps() {
  // Two steps a second, heel then sole, the second foot a touch different. Each step has
  // died away long before the loop comes round.
  Buffer b(static_cast<size_t>(kRate), 0.0f);
  Rng rng(61);
  for (int foot = 0; foot < 2; ++foot) {
    const double at = 0.01 + 0.5 * foot;
    const double pitch = foot == 0 ? 1.0 : 0.92;
    const float level = foot == 0 ? 1.0f : 0.88f;
    AddNoiseBurst(b, at, Biquad::LowPass(220 * pitch), 2.5f * level, 0.018, rng, 0.001);
    AddDampedSine(b, at, 75 * pitch, 0.5f * level, 0.02, 0.002);
    AddNoiseBurst(b, at + 0.07, Biquad::BandPass(1700 * pitch, 0.8), 0.7f * level, 0.03, rng,
                  0.003);
    AddNoiseBurst(b, at + 0.07, Biquad::HighPass(4000), 0.25f * level, 0.012, rng);
  }
  Normalize(b, 0.7f);
  return b;
}

Buffer MakeTrain() {
  // A rolling train: a low rumble, a rattle, the motors' hum and the "da-dum" of each
  // bogie crossing a rail joint, once a second.
  constexpr int kPeriod = 2 * kRate;
  const LoopNoise noise(kPeriod, 71);
  Rng rng(72);
  Buffer b(2 * kPeriod, 0.0f);
  Biquad rumble = Biquad::LowPass(160);
  Biquad boom = Biquad::BandPass(55, 2.0);
  Biquad rattle = Biquad::BandPass(900, 1.5);
  float brown = 0.0f;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float n = noise(static_cast<int>(i));
    brown = 0.995f * brown + 0.05f * n;
    const double sway = 1.0 + 0.15 * std::sin(2 * kPi * 1.5 * t);
    const double hum = 0.05 * std::sin(2 * kPi * 100 * t) + 0.03 * std::sin(2 * kPi * 200 * t);
    b[i] = static_cast<float>(sway) * (rumble(brown) * 1.4f + boom(brown) * 0.8f) +
           0.12f * rattle(n) + static_cast<float>(hum);
  }
  for (int second = 0; second < 4; ++second) {
    for (double at : {0.15, 0.33, 0.62, 0.8}) {
      const bool lead = at < 0.5;
      const double t = second + at;
      const float level = lead ? 0.7f : 0.5f;
      AddDampedSine(b, t, 260, level, 0.03, 0.001);
      AddDampedSine(b, t, 730, level * 0.4f, 0.015, 0.001);
      AddNoiseBurst(b, t, Biquad::BandPass(2000, 1.0), level * 0.7f, 0.008, rng);
    }
  }
  // Brown noise drifts; a gentle high-pass keeps the rumble centred.
  Biquad dc = Biquad::HighPass(25);
  for (float& v : b) v = dc(v);
  Buffer loop = SecondPeriod(b, kPeriod);
  Normalize(loop, 0.8f);
  return loop;
}

}  // namespace soundgen
