#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// Finds where the stretches of a track were heard in a recording of the whole mix.
namespace Morvale::Halcyn::Budgets {

/// A WAV file as a player would hear it, both channels in one: 16-bit or floating-point samples, as OpenAL's wave
/// writer leaves them.
struct Recording {
    std::vector<float> samples;
    int rate = 0;

    /// Throws when the file is not such a recording.
    static Recording Read(const std::filesystem::path& file);
};

struct Match {
    double at;    ///< the recording's sample, with a fraction, at which the stretch's first sample was heard
    double score; ///< the normalised correlation there: 1 when nothing else was heard
};

/// Looks for `stretch` within `reach` samples of `expected`, first at an eighth of the rate, then sample by sample.
/// Nothing when no place resembles it well enough, as under louder sounds or at another pitch.
std::optional<Match> Find(const Recording& recording, std::span<const float> stretch, double expected, double reach);

} // namespace Morvale::Halcyn::Budgets
