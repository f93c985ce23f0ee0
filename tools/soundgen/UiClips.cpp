/*
 * Builds one-shot interface sounds, each mixed by addition into a silent buffer of fixed length.
 * The click and the chime use only the shared voices, while the level sounds also run their own
 * oscillator loops. Reverb, where used, comes before the fade so that its tail is faded too, and
 * normalising comes last because each earlier step changes the peak.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "Clips.h"
#include "Voices.h"

namespace soundgen {

Buffer MakeClick() {
  Buffer b(static_cast<size_t>(Samples(0.07)), 0.0f);
  Rng rng(11);
  // A soft plastic key: a bright tick over a short woody knock.
  AddDampedSine(b, 0.0005, 1750, 0.8f, 0.006, 0.0004);
  AddDampedSine(b, 0.0005, 3300, 0.35f, 0.0025);
  AddDampedSine(b, 0.0005, 520, 0.45f, 0.012, 0.001);
  AddNoiseBurst(b, 0.0, Biquad::BandPass(4200, 1.2), 1.6f, 0.003, rng);
  FadeOut(b, 0.01);
  Normalize(b, 0.6f);
  return b;
}

Buffer MakeChime() {
  Buffer b(static_cast<size_t>(Samples(1.4)), 0.0f);
  Rng rng(12);
  AddBellNote(b, 0.0, 1318.5, 0.8f, 0.45, rng);   // E6
  AddBellNote(b, 0.085, 1975.5, 0.9f, 0.6, rng);  // B6, a fifth up
  Reverb(b, 0.22f, 0.9f);
  FadeOut(b, 0.15);
  Normalize(b, 0.8f);
  return b;
}

Buffer MakeLevelComplete() {
  Buffer b(static_cast<size_t>(Samples(2.4)), 0.0f);
  Rng rng(13);
  // C major arpeggio up to the octave, then the chord rings out over a soft pad.
  constexpr std::array<double, 4> kNotes = {523.25, 659.26, 783.99, 1046.5};
  // Starts fall at 0, 0.11, 0.22 and 0.33 s, leaving a slightly longer gap before the chord at 0.5
  // s.
  for (size_t i = 0; i < kNotes.size(); ++i) AddPluck(b, 0.11 * i, kNotes[i], 0.7f, 0.25);
  const double chordAt = 0.5;
  for (double hz : kNotes) {
    AddPluck(b, chordAt, hz, 0.45f, 0.7);
    AddBellNote(b, chordAt, hz * 2.0, 0.12f, 0.8, rng);
  }
  Biquad warm = Biquad::LowPass(1800);
  // Starting at the chord keeps t from going meaningfully below zero, where the attack ramp would
  // turn negative.
  for (size_t i = static_cast<size_t>(Samples(chordAt)); i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate - chordAt;
    const double env = std::min(1.0, t / 0.03) * (t < 1.0 ? 1.0 : std::exp(-(t - 1.0) / 0.25));
    float pad = 0.0f;
    for (double hz : kNotes) {
      for (double cents : {-4.0, 4.0}) {
        // Two saws 4 cents either side of each note beat slowly: 523.25 Hz becomes about 522.0 and
        // 524.5, some 2.4 beats a second.
        const double f = hz * std::pow(2.0, cents / 1200.0);
        pad += Saw(f * t, f / kRate);
      }
    }
    b[i] += static_cast<float>(0.05 * env) * warm(pad);
  }
  Reverb(b, 0.25f, 1.2f);
  FadeOut(b, 0.25);
  Normalize(b, 0.85f);
  return b;
}

Buffer MakeLevelFailed() {
  Buffer b(static_cast<size_t>(Samples(2.4)), 0.0f);
  // Four falling muted-brass notes, the last one held with vibrato.
  struct Note {
    double at, hz, length;
  };
  constexpr std::array<Note, 4> kNotes = {
      {{0.0, 392.0, 0.34}, {0.38, 369.99, 0.34}, {0.76, 349.23, 0.34}, {1.14, 329.63, 1.05}}};
  for (size_t n = 0; n < kNotes.size(); ++n) {
    const Note& note = kNotes[n];
    const bool last = n + 1 == kNotes.size();
    Svf mute;
    double phase = 0.0;
    const int start = Samples(note.at);
    // The extra 0.08 s holds the release, four time constants long. It overlaps the next note by
    // 0.04 s, so notes are added, not assigned.
    const int len = Samples(note.length + 0.08);
    for (int i = 0; i < len && start + i < static_cast<int>(b.size()); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double vib = last && t > 0.25 ? 0.012 * std::sin(2 * kPi * 5.5 * (t - 0.25)) : 0.0;
      const double f = note.hz * (1.0 + vib);
      // Phase is accumulated because f varies; f * t would make the vibrato swing wider as t
      // grows.
      phase += f / kRate;
      const double amp =
          std::min(1.0, t / 0.025) * (t < note.length ? 1.0 : std::exp(-(t - note.length) / 0.02));
      // The mute opens and closes once per note: the "wah".
      const double u = std::clamp(t / note.length, 0.0, 1.0);
      // The clamp on u holds this at zero through the release. The exponent moves the peak early:
      // u is about 0.42 for 0.8 and 0.31 for 0.6.
      const double wah = std::sin(kPi * std::pow(u, last ? 0.6 : 0.8));
      const float raw = 0.7f * Saw(phase, f / kRate) + 0.3f * Square(phase, f / kRate);
      const float y = mute.LowPass(raw, 320.0 + 1900.0 * wah, 2.2);
      b[static_cast<size_t>(start + i)] += static_cast<float>(amp) * y;
    }
  }
  Reverb(b, 0.15f, 0.8f);
  FadeOut(b, 0.2);
  Normalize(b, 0.8f);
  return b;
}

}  // namespace soundgen
