/*
 * Keeps a volume in decibels for each mixer group and turns it into an amplitude factor when
 * asked. The names, the values and `MixerGroup` share one order, so a change to one must be made
 * in all.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/scene/global.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

/// In the order of `MixerGroup`.
constexpr std::array<std::string_view, 3> parameters{"MasterVolume", "MusicVolume", "SFXVolume"};

std::size_t IndexOf(std::string_view parameter) {
    const auto found = std::ranges::find(parameters, parameter);
    if (found == parameters.end())
        throw std::invalid_argument("The mixer has no parameter " + std::string(parameter));
    return static_cast<std::size_t>(found - parameters.begin());
}

float ToGain(float decibels) {
    // Minus 20 dB gives 0.1, and minus infinity gives 0 by itself; NaN would spread into every
    // product.
    return std::isnan(decibels) ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace

AudioMixer& AudioMixer::Instance() {
    return Global<AudioMixer>();
}

void AudioMixer::SetDecibels(std::string_view parameter, float value) {
    decibels[IndexOf(parameter)] = value;
}

float AudioMixer::Decibels(std::string_view parameter) const {
    return decibels[IndexOf(parameter)];
}

float AudioMixer::Gain(MixerGroup group) const {
    const auto own = [this](MixerGroup of) { return ToGain(decibels[static_cast<std::size_t>(of)]); };
    // Music at -20 dB under a master at -20 dB gets 0.1 * 0.1 = 0.01.
    return group == MixerGroup::Master ? own(group) : own(group) * own(MixerGroup::Master);
}

} // namespace Engine
