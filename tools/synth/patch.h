#pragma once

#include "dsp.h"
#include "script.h"

namespace Synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its envelope and filters. Times are seconds; docs/audio.md describes each option.
struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1, pan = 0, panTravel = 0;
    float start = 0, length = 0; ///< a length of 0 is the note's

    float hz = 0, semitones = 0; ///< with `hz` at 0 it follows the note
    float voices = 1, detuneCents = 0, pulseWidth = 0.5f;
    float bend = 0, bendTime = 0.05f, slide = 0;
    float vibratoRate = 0, vibratoDepth = 0, vibratoOnset = 0.001f;
    float fmRatio = 1, fmIndex = 0, fmTime = 1000;

    float attack = 0.002f, decay = 0.2f, sustain = 1, release = 0.02f;
    float swell = 0, tremoloRate = 0, tremoloDepth = 0;

    float lowPass = 0, bandPass = 0, highPass = 0, resonance = Filter::flat; ///< a cutoff of 0 is off
    float sweep = 0, sweepTime = 0.1f, open = 0;                             ///< in octaves
    float drive = 0, crushRate = 0;

    static Layer Read(const Statement& statement);
};

using Patch = std::vector<Layer>;

/// One note held for that long, with its release.
Buffer RenderNote(const Patch& patch, float pitch, float seconds);

/// The instruments that a script defines.
struct Instruments {
    std::map<std::string, Patch> patches;
    Patch* open = nullptr; ///< where a `layer` goes

    /// Takes an `instrument` or `layer` statement; false for any other.
    bool Read(const Statement& statement);
};

} // namespace Synth
