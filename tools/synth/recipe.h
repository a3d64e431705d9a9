#pragma once

#include "patch.h"

namespace Synth {

/// How one sound effect is made: layers of its own, and notes of instruments. Times are seconds.
struct Recipe {
    struct Note {
        Patch patch;
        float start;
        float pitch;
        float length;
        float gain;
    };

    Patch layers;
    std::vector<Note> notes;
    float level = -24; ///< loudness in decibels
    float reverb = 0, reverbSeconds = 1;
    float echo = 0, echoSeconds = 0.12f;
    float loop = 0; ///< above 0, its exact length: what sounds beyond is folded back onto the start

    /// Every sound of the file, by name.
    static std::map<std::string, Recipe> ReadAll(const std::filesystem::path& file);

    Buffer Render() const;
};

} // namespace Synth
