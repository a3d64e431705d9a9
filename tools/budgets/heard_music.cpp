#include "budgets/heard_music.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Morvale::Halcyn::Budgets {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are read as they lie in the file");

constexpr int coarseStep = 8;
constexpr double leastScore = 0.7;

template <class T>
T Field(const std::vector<char>& bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

/// Every `step`th average of `step` samples: a rough low-pass before it thins them out.
std::vector<float> Thinned(std::span<const float> samples, int step) {
    std::vector<float> thinned(samples.size() / static_cast<std::size_t>(step));
    for (std::size_t i = 0; i < thinned.size(); ++i)
        thinned[i] = std::accumulate(samples.begin() + static_cast<std::ptrdiff_t>(i) * step,
                                     samples.begin() + static_cast<std::ptrdiff_t>(i + 1) * step, 0.0f) /
                     static_cast<float>(step);
    return thinned;
}

/// The normalised correlation of `stretch` with `signal` from `at` on; 0 where they do not overlap whole.
double Score(std::span<const float> signal, std::span<const float> stretch, std::ptrdiff_t at) {
    if (at < 0 || at + std::ssize(stretch) > std::ssize(signal))
        return 0;
    double product = 0, stretchEnergy = 0, signalEnergy = 0;
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const double heard = signal[static_cast<std::size_t>(at) + i];
        product += stretch[i] * heard;
        stretchEnergy += stretch[i] * stretch[i];
        signalEnergy += heard * heard;
    }
    return stretchEnergy > 0 && signalEnergy > 0 ? product / std::sqrt(stretchEnergy * signalEnergy) : 0;
}

/// The best place in [from, to], with its score.
std::pair<std::ptrdiff_t, double> Best(std::span<const float> signal, std::span<const float> stretch,
                                       std::ptrdiff_t from, std::ptrdiff_t to) {
    std::pair<std::ptrdiff_t, double> best{from, -1};
    for (std::ptrdiff_t at = from; at <= to; ++at)
        if (const double score = Score(signal, stretch, at); score > best.second)
            best = {at, score};
    return best;
}

} // namespace

Recording Recording::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(file.string() + " is not a WAV file");

    int channels = 0, bits = 0;
    bool floating = false;
    Recording recording;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(bytes.data() + at, 4);
        auto size = static_cast<std::size_t>(Field<std::uint32_t>(bytes, at + 4));
        const std::size_t body = at + 8;
        if (tag == "fmt " && size >= 16) {
            const auto encoding = Field<std::uint16_t>(bytes, body);
            channels = Field<std::uint16_t>(bytes, body + 2);
            recording.rate = static_cast<int>(Field<std::uint32_t>(bytes, body + 4));
            bits = Field<std::uint16_t>(bytes, body + 14);
            constexpr std::uint16_t extensible = 0xfffe;
            const auto kind = encoding == extensible && size >= 26 ? Field<std::uint16_t>(bytes, body + 24) : encoding;
            floating = kind == 3;
        } else if (tag == "data") {
            // A writer that was not closed leaves the size unwritten: what is there counts.
            size = std::min(size == 0 || size == 0xffffffff ? bytes.size() - body : size, bytes.size() - body);
            const int width = bits / 8;
            if (channels < 1 || !(floating ? bits == 32 : bits == 16))
                throw std::runtime_error(file.string() + ": neither 16-bit nor floating-point samples");
            const std::size_t frames = size / static_cast<std::size_t>(width * channels);
            recording.samples.resize(frames);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                float sum = 0;
                for (int channel = 0; channel < channels; ++channel) {
                    const std::size_t sample =
                        body + (frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)) *
                                   static_cast<std::size_t>(width);
                    sum += floating ? Field<float>(bytes, sample) : Field<std::int16_t>(bytes, sample) / 32768.0f;
                }
                recording.samples[frame] = sum / static_cast<float>(channels);
            }
            return recording;
        }
        at = body + size + size % 2;
    }
    throw std::runtime_error(file.string() + " holds no samples");
}

std::optional<Match> Find(const Recording& recording, std::span<const float> stretch, double expected, double reach) {
    // Thinning both the same way keeps them comparable; the recording is thinned only around the place sought.
    const auto from = static_cast<std::ptrdiff_t>(std::floor(expected - reach)) / coarseStep * coarseStep;
    const auto to = static_cast<std::ptrdiff_t>(std::ceil(expected + reach));
    if (to < 0 || from >= std::ssize(recording.samples))
        return std::nullopt;
    const auto first = std::max<std::ptrdiff_t>(from, 0);
    const auto last = std::min<std::ptrdiff_t>(to + std::ssize(stretch), std::ssize(recording.samples));
    const std::span<const float> around(recording.samples.data() + first, static_cast<std::size_t>(last - first));
    const std::vector<float> thinStretch = Thinned(stretch, coarseStep);
    const std::vector<float> thinAround = Thinned(around, coarseStep);
    const auto [coarse, coarseScore] =
        Best(thinAround, thinStretch, 0, std::ssize(thinAround) - std::ssize(thinStretch));
    if (coarseScore < leastScore)
        return std::nullopt;

    const std::ptrdiff_t centre = first + coarse * coarseStep;
    const auto [fine, score] = Best(recording.samples, stretch, centre - 2 * coarseStep, centre + 2 * coarseStep);
    if (score < leastScore)
        return std::nullopt;
    // The peak's summit, between samples.
    const double before = Score(recording.samples, stretch, fine - 1);
    const double after = Score(recording.samples, stretch, fine + 1);
    const double curve = before - 2 * score + after;
    const double shift = curve < 0 ? std::clamp(0.5 * (before - after) / curve, -0.5, 0.5) : 0;
    return Match{static_cast<double>(fine) + shift, score};
}

} // namespace Morvale::Halcyn::Budgets
