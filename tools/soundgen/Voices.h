#pragma once
#include "Dsp.h"

// Short sound events placed into a buffer at a time in seconds. Each one starts from
// silence with a brief attack, so it never adds a click of its own.
namespace soundgen {

// A decaying sine: the ring of a struck object.
void AddDampedSine(Buffer& b, double at, double hz, float amp, double tau, double attack = 0.0005);
// A decaying burst of filtered noise: scuffs, cracks, hisses, thumps.
void AddNoiseBurst(Buffer& b, double at, Biquad filter, float amp, double tau, Rng& rng,
                   double attack = 0.0005);
// A struck bell: slightly stretched partials, the higher ones dying first, and a bright tap.
void AddBellNote(Buffer& b, double at, double hz, float amp, double decay, Rng& rng);
// A plucked, marimba-like note.
void AddPluck(Buffer& b, double at, double hz, float amp, double decay);

}  // namespace soundgen
