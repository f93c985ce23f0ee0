#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Building blocks of the synthesised sounds. Everything is deterministic: the same build
// writes the same bytes, so generated assets never show up as spurious changes.
namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline int Samples(double seconds) {
  return static_cast<int>(seconds * kRate + 0.5);
}

// Small fixed-seed generator (xorshift64*), so noise is the same on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  // Uniform in [0, 1).
  double Next();
  // Uniform in [-1, 1).
  float Noise() { return static_cast<float>(Next() * 2.0 - 1.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  uint64_t s_;
};

// White noise that repeats every `period` samples: a loop rendered from it over two periods
// is periodic in every part, noise included.
class LoopNoise {
 public:
  LoopNoise(int period, uint64_t seed);
  float operator()(int i) const { return table_[static_cast<std::size_t>(i) % table_.size()]; }

 private:
  std::vector<float> table_;
};

// Second-order filter (the usual audio cookbook forms), direct form I.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.7071);
  static Biquad HighPass(double hz, double q = 0.7071);
  static Biquad BandPass(double hz, double q);  // 0 dB peak gain
  static Biquad Peak(double hz, double q, double gainDb);
  float operator()(float x);
  void Reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// State-variable filter whose cutoff may change every sample (for sweeping "wah" tones).
class Svf {
 public:
  // Returns the low-pass output; band() then holds the band-pass output of the same step.
  float LowPass(float x, double hz, double q);
  float band() const { return band_; }

 private:
  double ic1_ = 0, ic2_ = 0;
  float band_ = 0;
};

// Band-limited sawtooth and square from a running phase in cycles (PolyBLEP), cheap enough
// for long loops and free of the aliasing whine of naive waveforms.
float Saw(double phase, double cyclesPerSample);
float Square(double phase, double cyclesPerSample);

// Adds src into dst starting at sample offset (clipped to dst's length).
void MixInto(Buffer& dst, const Buffer& src, int offset, float gain = 1.0f);
void Scale(Buffer& b, float gain);
// Scales so the largest magnitude is peak.
void Normalize(Buffer& b, float peak);
// Linear ramps at the ends, to start and stop without a click.
void FadeIn(Buffer& b, double seconds);
void FadeOut(Buffer& b, double seconds);
// Small room (parallel combs into allpasses); wet is the reverberant share.
void Reverb(Buffer& b, float wet, float roomSeconds);
// Keeps the last `period` samples of a signal rendered over two periods: every filter has
// settled into its periodic state, so the clip loops without a seam.
Buffer SecondPeriod(const Buffer& twoPeriods, int period);

}  // namespace soundgen
