/*
 * Mixes decaying sines and filtered noise into a buffer the caller has already sized; samples are
 * added, so events may overlap. The bell and the pluck are stacks of damped sines, the bell with a
 * noise burst on top. Parts of an event outside the buffer are dropped.
 */
#include "Voices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {
namespace {
// Long enough for an exponential decay to fall below -80 dB.
int DecayLength(double tau) {
  // exp(-9.2) is about 0.0001, so a tau of 0.1 s gives 0.92 s.
  return Samples(9.2 * tau);
}

double Attack(double t, double attack) {
  return attack > 0.0 && t < attack ? t / attack : 1.0;
}
}  // namespace

void AddDampedSine(Buffer& b, double at, double hz, float amp, double tau, double attack) {
  const int start = Samples(at);
  const int n = DecayLength(tau) + Samples(attack);
  for (int i = 0; i < n; ++i) {
    const long j = start + i;
    // Time still advances for skipped samples, so an early event loses its head instead of
    // starting late.
    if (j < 0) continue;
    if (j >= static_cast<long>(b.size())) break;
    const double t = static_cast<double>(i) / kRate;
    const double env = Attack(t, attack) * std::exp(-t / tau);
    b[static_cast<size_t>(j)] += static_cast<float>(amp * env * std::sin(2.0 * kPi * hz * t));
  }
}

// The filter is a copy with its own state, but rng is shared: reordering bursts changes the noise
// each one gets.
void AddNoiseBurst(Buffer& b, double at, Biquad filter, float amp, double tau, Rng& rng,
                   double attack) {
  const int start = Samples(at);
  // The filter keeps ringing a little after its input has died away.
  const int n = DecayLength(tau) + Samples(attack) + Samples(0.02);
  for (int i = 0; i < n; ++i) {
    const long j = start + i;
    if (j >= static_cast<long>(b.size())) break;
    const double t = static_cast<double>(i) / kRate;
    const float x = static_cast<float>(rng.Noise() * Attack(t, attack) * std::exp(-t / tau));
    const float y = filter(x);
    // Samples before the buffer still pass through the filter, so its state is right when the
    // audible part begins.
    if (j >= 0) b[static_cast<size_t>(j)] += amp * y;
  }
}

void AddBellNote(Buffer& b, double at, double hz, float amp, double decay, Rng& rng) {
  constexpr std::array<double, 6> kRatio = {1.0, 2.0, 3.01, 4.18, 5.43, 6.79};
  constexpr std::array<float, 6> kAmp = {1.0f, 0.45f, 0.24f, 0.12f, 0.07f, 0.04f};
  constexpr std::array<double, 6> kLife = {1.0, 0.62, 0.45, 0.3, 0.2, 0.14};
  for (size_t k = 0; k < kRatio.size(); ++k) {
    // Stops short of half the sample rate, above which partials would alias. Ratios ascend, so the
    // rest can be skipped too.
    if (hz * kRatio[k] > kRate * 0.45) break;
    AddDampedSine(b, at, hz * kRatio[k], amp * kAmp[k], decay * kLife[k], 0.0015);
  }
  AddNoiseBurst(b, at, Biquad::HighPass(5000), amp * 0.25f, 0.002, rng);
}

void AddPluck(Buffer& b, double at, double hz, float amp, double decay) {
  for (int k = 1; k <= 8; ++k) {
    if (hz * k > kRate * 0.45) break;
    // Higher harmonics are weaker and shorter: the second has about 0.33 of the amplitude and 0.57
    // of the decay.
    const float a = amp * static_cast<float>(1.0 / std::pow(k, 1.6));
    AddDampedSine(b, at, hz * k, a, decay / std::pow(k, 0.8), 0.002);
  }
}

}  // namespace soundgen
