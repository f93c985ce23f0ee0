/*
 * Implements the signal tools that the clip recipes are built from: noise, filters, band-limited
 * waveforms and whole-buffer edits. Generators and filters work one sample at a time and carry
 * their state between calls, so each signal needs its own instance and its samples in order. The
 * buffer functions work in place on finished audio, apart from SecondPeriod, which returns a copy.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

// The shifts and xors would keep a zero state at zero for good, which is why the constructor
// replaces a zero seed. The top 53 bits are divided by 2^53, so the result fills a double's
// precision and stays below 1.
double Rng::Next() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  return static_cast<double>((s_ * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
}

// At least one entry is kept, so the modulo in operator() never divides by zero.
LoopNoise::LoopNoise(int period, uint64_t seed) : table_(static_cast<size_t>(std::max(1, period))) {
  Rng rng(seed);
  for (float& v : table_) v = rng.Noise();
}

// Dividing through by a0 up front spares the per-sample code that division.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

namespace {
struct Terms {
  double cosw, alpha;
};
Terms Prepare(double hz, double q) {
  // The clamp keeps the frequency between 1 Hz and just under half the sample rate, here 21609 Hz.
  // q is not clamped and must not be zero.
  const double w0 = 2.0 * kPi * std::clamp(hz, 1.0, kRate * 0.49) / kRate;
  return {std::cos(w0), std::sin(w0) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
  const auto [c, a] = Prepare(hz, q);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::HighPass(double hz, double q) {
  const auto [c, a] = Prepare(hz, q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::BandPass(double hz, double q) {
  const auto [c, a] = Prepare(hz, q);
  return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::Peak(double hz, double q, double gainDb) {
  const auto [c, a] = Prepare(hz, q);
  // The divisor is 40, not 20, because g acts in both numerator and denominator and the gain at
  // the centre is g squared. For 6 dB, g is about 1.41 and the peak about 2.
  const double g = std::pow(10.0, gainDb / 40.0);
  return Biquad(1 + a * g, -2 * c, 1 - a * g, 1 + a / g, -2 * c, 1 - a / g);
}

float Biquad::operator()(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must be moved first, or both history slots would hold the newest sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

float Svf::LowPass(float x, double hz, double q) {
  // tan grows without bound towards half the sample rate, so the cutoff is capped at 0.45 of the
  // rate.
  const double g = std::tan(kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  band_ = static_cast<float>(v1);
  return static_cast<float>(v2);
}

namespace {
// Correction around a waveform's jump, t the phase within the cycle, dt the step.
double Blep(double t, double dt) {
  // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to 1. With
  // dt = 0.01, t = 0.005 gives -0.25 and t = 0.995 gives 0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
double Frac(double x) {
  return x - std::floor(x);
}
}  // namespace

float Saw(double phase, double dt) {
  const double t = Frac(phase);
  return static_cast<float>(2.0 * t - 1.0 - Blep(t, dt));
}

float Square(double phase, double dt) {
  const double t = Frac(phase);
  double v = t < 0.5 ? 1.0 : -1.0;
  // The wave rises at phase 0 and falls at 0.5; the half-cycle shift lets the same correction,
  // subtracted, smooth the fall.
  v += Blep(t, dt);
  v -= Blep(Frac(t + 0.5), dt);
  return static_cast<float>(v);
}

void MixInto(Buffer& dst, const Buffer& src, int offset, float gain) {
  for (size_t i = 0; i < src.size(); ++i) {
    // Signed 64-bit arithmetic lets a negative offset skip the start of src: at -3, src[3] lands
    // on dst[0].
    const long long j = offset + static_cast<long long>(i);
    if (j < 0) continue;
    if (j >= static_cast<long long>(dst.size())) break;
    dst[static_cast<size_t>(j)] += src[i] * gain;
  }
}

void Scale(Buffer& b, float gain) {
  for (float& v : b) v *= gain;
}

void Normalize(Buffer& b, float peak) {
  float m = 0.0f;
  for (float v : b) m = std::max(m, std::fabs(v));
  // A silent or empty buffer is left alone, as there is no peak to divide by.
  if (m > 0.0f) Scale(b, peak / m);
}

void FadeIn(Buffer& b, double seconds) {
  const size_t n = std::min(b.size(), static_cast<size_t>(Samples(seconds)));
  // For n = 4 the gains are 0, 0.25, 0.5 and 0.75. An empty fade never enters the loop, so n = 0
  // divides nothing.
  for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Buffer& b, double seconds) {
  const size_t n = std::min(b.size(), static_cast<size_t>(Samples(seconds)));
  for (size_t i = 0; i < n; ++i)
    b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Reverb(Buffer& b, float wet, float roomSeconds) {
  // Mutually prime comb lengths keep the echoes from piling up into a tone.
  constexpr std::array<double, 4> kCombMs = {29.7, 37.1, 41.1, 43.7};
  constexpr std::array<double, 2> kAllpassMs = {5.0, 1.7};
  Buffer out(b.size(), 0.0f);
  for (double ms : kCombMs) {
    const size_t d = static_cast<size_t>(ms * kRate / 1000.0);
    // Feedback per pass that brings the echo down 60 dB after roomSeconds, which must be positive:
    // a 29.7 ms comb in a 1 s room gets about 0.81.
    const float g = static_cast<float>(std::pow(10.0, -3.0 * (ms / 1000.0) / roomSeconds));
    std::vector<float> line(d, 0.0f);
    float damp = 0.0f;
    size_t p = 0;
    for (size_t i = 0; i < b.size(); ++i) {
      const float y = line[p];
      damp = y * 0.6f + damp * 0.4f;  // high frequencies die sooner, as in a real room
      line[p] = b[i] + damp * g;
      p = (p + 1) % d;
      out[i] += y * 0.25f;
    }
  }
  for (double ms : kAllpassMs) {
    const size_t d = static_cast<size_t>(ms * kRate / 1000.0);
    std::vector<float> line(d, 0.0f);
    size_t p = 0;
    for (float& v : out) {
      const float delayed = line[p];
      const float in = v;
      line[p] = in + delayed * 0.7f;
      v = delayed - in * 0.7f;
      p = (p + 1) % d;
    }
  }
  // The length does not grow, so any tail beyond the end of b is lost unless the caller leaves
  // silence for it.
  for (size_t i = 0; i < b.size(); ++i) b[i] = b[i] * (1.0f - wet) + out[i] * wet;
}

Buffer SecondPeriod(const Buffer& twoPeriods, int period) {
  // Both bounds are clamped, so a short input gives a short or empty result: 150 samples with a
  // period of 100 yield 50.
  const size_t start = std::min(twoPeriods.size(), static_cast<size_t>(period));
  const size_t end = std::min(twoPeriods.size(), start + static_cast<size_t>(period));
  return Buffer(twoPeriods.begin() + static_cast<long>(start),
                twoPeriods.begin() + static_cast<long>(end));
}

}  // namespace soundgen
