#pragma once

#include "engine/scene/ref.h"

#include <array>
#include <string_view>

namespace Engine {

/// Music and sound effects both pass through the master group.
enum class MixerGroup { Master, Music, SFX };

/// The three group volumes, named "MasterVolume", "MusicVolume" and "SFXVolume".
class AudioMixer final : public Tracked {
public:
    static AudioMixer& Instance();

    /// Minus infinity is silence, and so is NaN. An unknown parameter throws.
    void SetDecibels(std::string_view parameter, float value);
    float Decibels(std::string_view parameter) const;

    /// The factor on the amplitude of what plays in that group.
    float Gain(MixerGroup group) const;

private:
    std::array<float, 3> decibels{};
};

} // namespace Engine
