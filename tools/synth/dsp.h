#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Synth {

inline constexpr int sampleRate = 44100;
inline constexpr float pi = std::numbers::pi_v<float>;

/// Pitches and filters are updated once in this many frames.
inline constexpr std::size_t controlPeriod = 16;

struct Frame {
    float left = 0;
    float right = 0;

    Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
    Frame operator-(Frame other) const { return {left - other.left, right - other.right}; }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    void operator+=(Frame other) { *this = *this + other; }
    void operator*=(float gain) { *this = *this * gain; }
    float Peak() const { return std::max(std::abs(left), std::abs(right)); }
};

using Buffer = std::vector<Frame>;

inline std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

inline float ToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// At constant power; -1 is left and 1 right.
inline Frame Pan(float position) {
    const float angle = (std::clamp(position, -1.0f, 1.0f) + 1) * pi / 4;
    return Frame{std::cos(angle), std::sin(angle)} * std::numbers::sqrt2_v<float>;
}

/// Adds `source` from frame `at` on, lengthening `target` if need be.
inline void MixInto(Buffer& target, const Buffer& source, std::size_t at, float gain) {
    target.resize(std::max(target.size(), at + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        target[at + i] += source[i] * gain;
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        Frame low, band, high;
    };

    static constexpr float flat = 0.707f; ///< the resonance that gives no peak

    explicit Filter(float cutoff, float resonance = flat) { Tune(cutoff, resonance); }

    void Tune(float cutoff, float resonance = flat) {
        slope = std::tan(pi * std::clamp(cutoff, 10.0f, 20000.0f) / sampleRate);
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Output Process(Frame input) {
        const Frame high = (input - first * (damping + slope) - second) * scale;
        const Frame band = high * slope + first;
        const Frame low = band * slope + second;
        first = band + high * slope;
        second = low + band * slope;
        return {low, band * damping, high};
    }

private:
    float slope, damping, scale;
    Frame first, second;
};

} // namespace Synth
