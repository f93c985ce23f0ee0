#include <algorithm>
#include <array>
#include <cmath>

#include "Clips.h"
#include "Voices.h"

namespace soundgen {

Buffer MakeHorn() {
  // Two air-horn reeds a major third apart. Whole-number frequencies and vibrato rates
  // make one second an exact period of the loop.
  constexpr int kPeriod = kRate;
  constexpr std::array<double, 2> kTones = {277.0, 349.0};
  Buffer b(2 * kPeriod, 0.0f);
  for (double f0 : kTones) {
    Biquad formant = Biquad::Peak(1100, 1.2, 7.0);
    Biquad top = Biquad::LowPass(2800);
    double phase = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double f = f0 * (1.0 + 0.003 * std::sin(2 * kPi * 6.0 * t));
      phase += f / kRate;
      const float reed = 0.6f * Saw(phase, f / kRate) + 0.4f * Square(phase, f / kRate);
      b[i] += top(formant(static_cast<float>(std::tanh(1.8 * reed))));
    }
  }
  Buffer loop = SecondPeriod(b, kPeriod);
  Normalize(loop, 0.75f);
  return loop;
}

Buffer MakeIndicator() {
  // The relay clicks on ("tick") and off ("tock") once per blink.
  Buffer b(static_cast<size_t>(Samples(0.8)), 0.0f);
  Rng rng(21);
  auto relay = [&](double at, double pitch, float level) {
    AddDampedSine(b, at, 2300 * pitch, 0.7f * level, 0.004);
    AddDampedSine(b, at, 5200 * pitch, 0.35f * level, 0.002);
    AddDampedSine(b, at, 900 * pitch, 0.4f * level, 0.01, 0.001);
    AddNoiseBurst(b, at, Biquad::HighPass(3000), 0.9f * level, 0.0015, rng);
  };
  relay(0.002, 1.0, 1.0f);
  relay(0.402, 0.68, 0.7f);
  Normalize(b, 0.6f);
  return b;
}

Buffer MakeEngine() {
  // A six-cylinder diesel at idle: 36 firing pulses a second, every cylinder a little
  // different, over a hum of the firing rate and its harmonics. Played faster, it revs.
  constexpr int kPeriod = kRate;
  constexpr int kFiring = 36;
  constexpr std::array<float, 6> kCylinder = {1.0f, 0.82f, 0.93f, 0.76f, 0.97f, 0.86f};
  const LoopNoise noise(kPeriod, 31);
  Rng rng(32);
  std::array<double, kFiring> jitter{};
  std::array<float, kFiring> wobble{};
  for (int k = 0; k < kFiring; ++k) {
    jitter[k] = rng.Range(-0.0006, 0.0006);
    wobble[k] = static_cast<float>(rng.Range(0.9, 1.1));
  }
  Buffer b(2 * kPeriod, 0.0f);
  for (int k = 0; k < 2 * kFiring; ++k) {
    const int slot = k % kFiring;
    const float a = kCylinder[k % 6] * wobble[slot];
    const int start = Samples(static_cast<double>(k) / kFiring + 0.001 + jitter[slot]);
    Biquad body = Biquad::LowPass(900);
    Biquad knock = Biquad::BandPass(1600, 2.0);
    const int len = Samples(0.06);
    for (int i = 0; i < len && start + i < static_cast<int>(b.size()); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const float n = noise(start + i);
      const float burst = static_cast<float>(std::min(1.0, t / 0.0008) * std::exp(-t / 0.006));
      const float clack = static_cast<float>(std::exp(-t / 0.002));
      const float thump = static_cast<float>(std::sin(2 * kPi * 110 * t) * std::exp(-t / 0.012) *
                                             std::min(1.0, t / 0.001));
      b[static_cast<size_t>(start + i)] +=
          a * (1.2f * body(n * burst) + 0.25f * knock(n * clack) + 0.5f * thump);
    }
  }
  Biquad exhaust = Biquad::Peak(180, 1.0, 4.0);
  Biquad top = Biquad::LowPass(2200);
  Biquad dc = Biquad::HighPass(20);  // the saturation leans to one side
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hum = 0.25 * std::sin(2 * kPi * kFiring * t) +
                       0.15 * std::sin(2 * kPi * 2 * kFiring * t) +
                       0.08 * std::sin(2 * kPi * 3 * kFiring * t);
    b[i] = dc(static_cast<float>(std::tanh(1.5 * top(exhaust(b[i] + static_cast<float>(hum))))));
  }
  Buffer loop = SecondPeriod(b, kPeriod);
  Normalize(loop, 0.8f);
  return loop;
}

Buffer MakeSiren() {
  // A wail: a slow rise and a quicker fall, with the odd harmonics of a horn speaker.
  constexpr double kSeconds = 2.4;
  const int period = Samples(kSeconds);
  std::vector<double> freq(static_cast<size_t>(period));
  double cycles = 0.0;
  for (int i = 0; i < period; ++i) {
    const double u = static_cast<double>(i) / period;
    const double w = u < 0.58 ? 0.5 * u / 0.58 : 0.5 + 0.5 * (u - 0.58) / 0.42;
    freq[static_cast<size_t>(i)] = 620.0 + 880.0 * (0.5 - 0.5 * std::cos(2 * kPi * w));
    cycles += freq[static_cast<size_t>(i)] / kRate;
  }
  // A whole number of cycles per sweep, so the waveform meets itself at the seam.
  const double fit = std::round(cycles) / cycles;
  Buffer b(2 * static_cast<size_t>(period), 0.0f);
  Biquad low = Biquad::HighPass(300);
  Biquad presence = Biquad::Peak(1800, 0.9, 3.0);
  Biquad top = Biquad::LowPass(4500);
  double phase = 0.0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double f = freq[i % freq.size()] * fit;
    phase += f / kRate;
    const double p = 2 * kPi * phase;
    const double v = 0.7 * std::sin(p) + 0.06 * std::sin(2 * p) + 0.25 * std::sin(3 * p) +
                     0.12 * std::sin(5 * p);
    b[i] = top(presence(low(static_cast<float>(v))));
  }
  Buffer loop = SecondPeriod(b, period);
  Normalize(loop, 0.7f);
  return loop;
}

Buffer MakeDoor() {
  Buffer b(static_cast<size_t>(Samples(1.3)), 0.0f);
  Rng rng(41);
  // The valve lets go: a hiss, loudest in its first moments, while the leaf swings.
  Biquad hissBand = Biquad::BandPass(4500, 0.9);
  Biquad hissAir = Biquad::HighPass(7000);
  Biquad swing = Biquad::LowPass(180);
  constexpr double kHiss = 1.25;
  const int hissLen = Samples(kHiss);
  for (int i = 0; i < hissLen; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.28) *
                       (1.0 + 0.6 * std::exp(-t / 0.03)) * std::min(1.0, (kHiss - t) / 0.25);
    const float n = rng.Noise();
    const double move = t > 0.05 && t < 0.72 ? std::sin(kPi * (t - 0.05) / 0.67) : 0.0;
    b[static_cast<size_t>(i)] += static_cast<float>(env) * (hissBand(n) + 0.3f * hissAir(n)) +
                                 static_cast<float>(0.8 * move) * swing(rng.Noise());
  }
  // The leaf hits its stop.
  const double stop = 0.72;
  AddDampedSine(b, stop, 85, 1.0f, 0.045, 0.001);
  AddDampedSine(b, stop, 210, 0.4f, 0.025, 0.001);
  AddNoiseBurst(b, stop, Biquad::LowPass(600), 1.5f, 0.015, rng);
  AddDampedSine(b, stop + 0.005, 1250, 0.15f, 0.02);
  AddDampedSine(b, stop + 0.005, 2900, 0.08f, 0.01);
  FadeOut(b, 0.1);
  Normalize(b, 0.8f);
  return b;
}

}  // namespace soundgen
