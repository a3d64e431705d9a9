#pragma once

#include "script.h"

namespace Synth {

/// Pitch classes: a root and the semitones of the notes above it.
struct Chord {
    int root = 0;
    std::vector<int> intervals;

    /// From a symbol such as "F#m7".
    static Chord Read(const Statement& statement, std::string symbol);
};

/// Something to play over and over, on a grid of sixteenths.
struct Phrase {
    struct Note {
        int step = 0;
        int length = 1;
        float velocity = 1;
        int pitch = 0;   ///< of a written note
        char symbol = 0; ///< of a step that takes its pitch from the chord

        /// Chord notes are placed from `lowest` upwards.
        std::vector<int> Pitches(const Chord& chord, int lowest) const;
    };

    std::vector<Note> notes;
    int length = 0;

    /// Appends a `steps` line: one character a sixteenth.
    void AddSteps(const Statement& statement);
    /// Appends a `notes` line: NAME:SIXTEENTHS, the length carrying over. A `|` that is not on a bar line fails.
    void AddNotes(const Statement& statement, int stepsPerBar);
};

} // namespace Synth
