#pragma once

#include "engine/audio/audio_mixer.h"
#include "framework/prelude.h"
#include "framework/singleton.h"

namespace Morvale::Halcyn::Data {
class GlobalStats;
}

namespace Morvale::Halcyn::Presentation {

/// Keeps the mixer in step with the profile's volumes, which run from 0 to 1.
class AudioSingleton final : public Singleton<AudioSingleton> {
public:
    static GlobalStats& Global();

    // Each stores the value in the profile, then applies it.
    static void SetMasterVolume(float value);
    static void SetMusicVolume(float value);
    static void SetSFXVolume(float value);

    /// The music and the effects; no control changes the master volume.
    static void LoadVolumes();

    /// 0 gives minus infinity.
    static float ConvertNormalizedToDB(float value);

    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Presentation
