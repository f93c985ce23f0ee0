#include <cmath>

#include "Clips.h"
#include "Voices.h"

namespace soundgen {

Buffer MakeBalloonHit() {
  Buffer b(static_cast<size_t>(Samples(0.55)), 0.0f);
  Rng rng(31);
  // A sticky splat, then the balloon blowing up: a rubbery tone gliding up with a breathy hiss.
  AddNoiseBurst(b, 0.0, Biquad::LowPass(900), 1.2f, 0.025, rng);
  AddDampedSine(b, 0.0, 180, 0.6f, 0.03, 0.001);
  double phase = 0.0;
  Biquad hiss = Biquad::BandPass(2600, 0.8);
  const int start = Samples(0.04), length = Samples(0.42);
  for (int i = 0; i < length && start + i < static_cast<int>(b.size()); ++i) {
    const double t = static_cast<double>(i) / length;
    const double hz = 260.0 + 620.0 * t * t;
    phase += hz / kRate;
    const double env = std::min(1.0, t / 0.08) * (1.0 - t) * (1.0 - t);
    // A squeak is a tone with a wobble in it.
    const double wobble = 1.0 + 0.04 * std::sin(2.0 * kPi * 23.0 * t * 0.42);
    const float tone = static_cast<float>(std::sin(2.0 * kPi * phase * wobble) +
                                          0.3 * std::sin(4.0 * kPi * phase));
    b[static_cast<size_t>(start + i)] +=
        static_cast<float>(env) * (0.5f * tone + 0.25f * hiss(rng.Noise()));
  }
  FadeOut(b, 0.05);
  Normalize(b, 0.7f);
  return b;
}

Buffer MakeShotMiss() {
  Buffer b(static_cast<size_t>(Samples(0.3)), 0.0f);
  Rng rng(32);
  // The shot's soft round striking something hard: a dull knock and a short rattle.
  AddDampedSine(b, 0.0, 140, 0.9f, 0.05, 0.001);
  AddDampedSine(b, 0.0, 410, 0.35f, 0.02, 0.001);
  AddNoiseBurst(b, 0.0, Biquad::BandPass(1200, 1.0), 0.9f, 0.018, rng);
  AddNoiseBurst(b, 0.06, Biquad::BandPass(2400, 1.5), 0.3f, 0.012, rng);
  FadeOut(b, 0.04);
  Normalize(b, 0.6f);
  return b;
}

}  // namespace soundgen
