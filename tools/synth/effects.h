#pragma once

#include "dsp.h"

namespace Synth {

// Echo and reverb give the wet signal alone, as long as their input.

/// Repeats that cross from side to side and darken.
Buffer Echo(const Buffer& input, double delaySeconds, float feedback);
/// `decaySeconds` is the time to fall by 60 dB.
Buffer Reverb(const Buffer& input, float decaySeconds);

/// Scales the buffer so that its loud passages, weighted as the ear hears them over windows of that length, stand at
/// that many decibels below full scale.
void SetLoudness(Buffer& buffer, float decibels, double windowSeconds);

/// Holds every peak under the ceiling. It looks ahead, so it adds no delay and does not distort.
void Limit(Buffer& buffer, float ceilingDecibels);

void HighPass(Buffer& buffer, float cutoff);
void FadeOut(Buffer& buffer, double seconds);

} // namespace Synth
