#pragma once

#include "patch.h"
#include "phrase.h"

namespace Synth {

/// An instrument with its place in the mix.
struct Part {
    Patch patch;
    int lowest = 60;   ///< where the notes taken from chords begin
    float level = -10; ///< loudness in decibels, against the other parts
    float gate = 0.9f; ///< the share of a note's written length that is held
    float pan = 0;
    float echo = 0, reverb = 0; ///< how much is sent to each
    float duck = 0;             ///< how far it gives way to each note of the part named "kick"
};

/// A part playing a phrase through some bars of a section.
struct Line {
    std::string part;
    Phrase phrase;
    int firstStep = 0, endStep = 0;
    int shift = 0;                        ///< semitones
    float startGain = 1, endGain = 1;     ///< a crescendo
    float startCutoff = 0, endCutoff = 0; ///< a low-pass sweep; 0 is none
};

struct Section {
    int steps = 0;
    std::vector<Chord> chords; ///< one a bar, repeated as needed
    std::vector<Line> lines;
};

struct Score {
    static constexpr int stepsPerEighth = 2;

    float bpm = 0;
    std::string signature;
    int beatsPerBar = 0;
    int stepsPerBeat = 0;
    float reverbSeconds = 2.4f;
    std::map<std::string, Part> parts;
    std::vector<Section> form; ///< in playing order; the first may be a pickup, shorter than a bar

    static Score Read(const std::filesystem::path& file);

    int StepsPerBar() const { return beatsPerBar * stepsPerBeat; }
    double StepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
    int TotalSteps() const;
    /// In beats.
    int Anacrusis() const { return form.front().steps % StepsPerBar() / stepsPerBeat; }
    int IntroBars() const { return form.at(Anacrusis() > 0 ? 1 : 0).steps / StepsPerBar(); }
    int TotalBars() const { return TotalSteps() / StepsPerBar(); }
};

/// The finished track: it begins on its first beat and ends with its last bar.
Buffer RenderTrack(const Score& score);

} // namespace Synth
