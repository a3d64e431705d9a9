#pragma once

#include "engine/assets/asset_node.h"
#include "engine/audio/audio_source.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {
class AccelerableFloat;
}

namespace Morvale::Halcyn::Presentation {

/// An endless rise or fall: two looping sources play one glide half a clip apart, each fading in and out again.
class RissetGlide {
public:
    std::array<Ref<AudioSource>, 2> sources;

    /// `fade` shapes each half of the clip, from 0 to 1.
    void Update(const Curve& fade, float peak);

private:
    std::array<bool, 2> isMidClip{};
};

/// The ship's drive, mixed from its speed, its change of speed and its steering, which duck one another.
class ShipSounds final : public Component {
public:
    /// Reads the clips, the curves and the factors by their names.
    explicit ShipSounds(const AssetNode& tuning);
    ~ShipSounds() override;

    Ref<AudioSource> maxCruiseSource, minCruiseSource, inclinationSource;
    Ref<AudioSource> inclinationJerkSource; ///< keeps the volume that it is given
    RissetGlide acceleration, brake;
    Ref<AudioSource> eventSource;
    Ref<Object> shipSoundUI; ///< the debug display that F1 shows, if there is one

    bool IsBraking() const { return isBraking; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnBrake(bool value);
    void FollowSpeed();
    void Mix();

    Ref<AudioClip> maxCruiseClip, minCruiseClip, accelerationClip, brakeClip;
    Ref<AudioClip> startClip, brakeEngageClip, brakeReleaseClip;
    Curve rissetCurve;
    Curve accelerationCurve, brakeCurve; ///< the two cruise layers' volumes over the relative velocity
    std::unique_ptr<Game::AccelerableFloat> accelerationVolumeModel, brakeVolumeModel;
    float shipVolume;
    float globalCruiseVolumeMultiplier, globalAccelerationVolumeMultiplier, globalInclinationVolumeMultiplier;
    float accelerationToInclination, accelerationToCruise, inclinationToCruise;

    bool isBraking = false;
    float relativeSpeedLastFrame = 0;
    float accelerationVolumeTarget = 0;
    float brakeVolumeTarget = 0;
    float inclinationThisFrame = 0;
};

/// A simpler drive: one loop whose pitch follows the speed, and which fades away outside the run.
class ShipSounds2 final : public Component {
public:
    /// Reads the clips, the curve and the factors by their names.
    explicit ShipSounds2(const AssetNode& tuning);

    Ref<AudioSource> cruiseSource, eventSource;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float globalVolume;
    float inclinationMultiplier;
    Ref<AudioClip> cruise, brakeEngage, brakeRelease, engineStart;
    Curve pitchMap;

    float currentInclination = 0;
    float gameVolumeMultiplier = 1;
};

} // namespace Morvale::Halcyn::Presentation
