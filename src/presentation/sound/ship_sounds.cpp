/*
 * Turns speed and steering into the volumes and pitch of looping audio layers. Signals from the
 * controls store the latest state or fire one-shots, and the per-frame methods do the mixing from
 * that state. ShipSounds first works out the change of speed, then balances its layers against one
 * another, whereas ShipSounds2 bends a single loop. Both need their sources assigned before the
 * first frame, when the clips are attached.
 */
#include "presentation/sound/ship_sounds.h"

#include "data/all_stats.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/controls/control_model.h"
#include "game/controls/control_values.h"

namespace Morvale::Halcyn::Presentation {

using Game::AccelerableFloat;
using Game::ControlModel;

namespace {

AudioClip& ReadSound(const AssetNode& name) {
    return AudioClip::Sound(name.As<std::string>());
}

} // namespace

// Call once per frame, with clips attached. The first source starts at once, the second when the
// first passes the middle, which sets them half a clip apart. With a clip of 8 seconds, a source
// at 2 fades in at 0.5 of the curve; at 6 it fades out at 0.5, while the other is near 2.
void RissetGlide::Update(const Curve& fade, float peak) {
    const auto half = static_cast<float>(sources[0]->clip->Length() / 2);
    if (!sources[0]->IsPlaying())
        sources[0]->Play();

    for (std::size_t i = 0; i < sources.size(); ++i) {
        const float time = sources[i]->PlaybackTime();
        if (time <= half) {
            isMidClip[i] = false;
            sources[i]->volume = Lerp(0, peak, fade.Evaluate(time / half));
            continue;
        }
        if (!sources[1]->IsPlaying())
            sources[1]->Play();
        // The first frame past the middle counts as 0, so the fade-out begins from the full peak
        // even if that frame landed late. Later frames use the real position, and the flag is
        // cleared in the next first half.
        const float fadedOut = std::exchange(isMidClip[i], true) ? (time - half) / half : 0;
        sources[i]->volume = Lerp(peak, 0, fade.Evaluate(fadedOut));
    }
}

ShipSounds::ShipSounds(const AssetNode& tuning)
    : maxCruiseClip(ReadSound(tuning["maxCruiseClip"])), minCruiseClip(ReadSound(tuning["minCruiseClip"])),
      accelerationClip(ReadSound(tuning["accelerationClip"])), brakeClip(ReadSound(tuning["brakeClip"])),
      startClip(ReadSound(tuning["startClip"])), brakeEngageClip(ReadSound(tuning["brakeEngageClip"])),
      brakeReleaseClip(ReadSound(tuning["brakeReleaseClip"])), rissetCurve(tuning.Get<Curve>("rissetCurve")),
      accelerationCurve(tuning.Get<Curve>("accelerationCurve")), brakeCurve(tuning.Get<Curve>("brakeCurve")),
      accelerationVolumeModel(new AccelerableFloat(tuning.Get<AccelerableFloat>("accelerationVolumeModel"))),
      brakeVolumeModel(new AccelerableFloat(tuning.Get<AccelerableFloat>("brakeVolumeModel"))),
      shipVolume(tuning.Get<float>("shipVolume")),
      globalCruiseVolumeMultiplier(tuning.Get<float>("globalCruiseVolumeMultiplier")),
      globalAccelerationVolumeMultiplier(tuning.Get<float>("globalAccelerationVolumeMultiplier")),
      globalInclinationVolumeMultiplier(tuning.Get<float>("globalInclinationVolumeMultiplier")),
      accelerationToInclination(tuning.Get<float>("accelerationToInclination")),
      accelerationToCruise(tuning.Get<float>("accelerationToCruise")),
      inclinationToCruise(tuning.Get<float>("inclinationToCruise")) {}

// Defined here because deleting the volume models needs the complete AccelerableFloat, which the
// header only declares.
ShipSounds::~ShipSounds() = default;

void ShipSounds::OnFirstFrame() {
    maxCruiseSource->clip = inclinationSource->clip = inclinationJerkSource->clip = maxCruiseClip;
    minCruiseSource->clip = minCruiseClip;
    for (const auto& source : acceleration.sources)
        source->clip = accelerationClip;
    for (const auto& source : brake.sources)
        source->clip = brakeClip;

    ControlModel::OnBrake().Connect(*this, &ShipSounds::OnBrake);
    ControlModel::OnValue().Connect(*this, [this](float steering) { inclinationThisFrame = std::abs(steering); });
    // The models fetch their targets through these callbacks, so FollowSpeed has to set the
    // targets before it updates the models.
    accelerationVolumeModel->Init([this] { return accelerationVolumeTarget; });
    brakeVolumeModel->Init([this] { return brakeVolumeTarget; });
    Subscribe(*this, Event::OnGameStarted, [this] { eventSource->PlayOneShot(startClip); });

    // The glides are left out, as RissetGlide starts its own sources; these layers run on and are
    // mixed by volume alone.
    for (const auto& layer : {maxCruiseSource, minCruiseSource, inclinationSource, inclinationJerkSource})
        layer->Play();
}

void ShipSounds::OnFrame() {
    // Must precede Mix, which reads the volume models updated here.
    FollowSpeed();
    Mix();
    if (shipSoundUI && Input::Pressed(Key::F1))
        shipSoundUI->SetActive(!shipSoundUI->ActiveSelf());
}

void ShipSounds::OnBrake(bool value) {
    isBraking = value;
    eventSource->PlayOneShot(value ? brakeEngageClip : brakeReleaseClip);
}

// Judges by the change of speed, not by the brake control. Going from 0.5 to 0.6 of the maximum
// sets the acceleration target to 1 and the brake target to 0; a fall does the reverse, and a
// steady speed sets both to 0. The maximum must not be zero.
void ShipSounds::FollowSpeed() {
    const auto& motion = Game::ControlValues::acceleration();
    const float relativeSpeed = motion.accelerationModel.Value() / motion.maxForwardVelocity;
    const float deltaSpeed = relativeSpeed - std::exchange(relativeSpeedLastFrame, relativeSpeed);
    accelerationVolumeTarget = deltaSpeed > 0 ? 1 : 0;
    brakeVolumeTarget = deltaSpeed < 0 ? 1 : 0;
    accelerationVolumeModel->Update();
    brakeVolumeModel->Update();
}

void ShipSounds::Mix() {
    const auto layer = [this](float volume, float multiplier) { return Clamp01(volume * shipVolume * multiplier); };
    const float accelerationVolume = layer(accelerationVolumeModel->Value(), globalAccelerationVolumeMultiplier);
    const float decelerationVolume = layer(brakeVolumeModel->Value(), globalAccelerationVolumeMultiplier);
    const float glides = accelerationVolume + decelerationVolume;

    // Speeding up or slowing down pushes the steering layer back: 0.8 with glides of 0.5 and a
    // factor of 0.4 leaves 0.6. The outer clamp stops it at 0.
    inclinationSource->volume =
        Clamp01(layer(inclinationThisFrame, globalInclinationVolumeMultiplier) - glides * accelerationToInclination);

    const float velocity = AllStats::Temporary().PlayerRelativeVelocity;
    // Uses the steering volume after its own reduction, so this must follow the assignment above.
    // With 0.6 at a factor of 0.5 and glides of 0.5 at 0.2, both cruise layers lose 0.4.
    const float ducking = inclinationSource->volume * inclinationToCruise + glides * accelerationToCruise;
    maxCruiseSource->volume =
        Clamp01(layer(accelerationCurve.Evaluate(velocity), globalCruiseVolumeMultiplier) - ducking);
    minCruiseSource->volume = Clamp01(layer(brakeCurve.Evaluate(velocity), globalCruiseVolumeMultiplier) - ducking);

    acceleration.Update(rissetCurve, shipVolume * accelerationVolume);
    brake.Update(rissetCurve, shipVolume * decelerationVolume);
}

ShipSounds2::ShipSounds2(const AssetNode& tuning)
    : globalVolume(tuning.Get<float>("globalVolume")),
      inclinationMultiplier(tuning.Get<float>("inclinationMultiplier")), cruise(ReadSound(tuning["cruise"])),
      brakeEngage(ReadSound(tuning["brakeEngage"])), brakeRelease(ReadSound(tuning["brakeRelease"])),
      engineStart(ReadSound(tuning["engineStart"])), pitchMap(tuning.Get<Curve>("pitchMap")) {}

void ShipSounds2::OnFirstFrame() {
    ControlModel::OnBrake().Connect(
        *this, [this](bool braking) { eventSource->PlayOneShot(braking ? brakeEngage : brakeRelease); });
    ControlModel::OnValue().Connect(*this, [this](float steering) { currentInclination = std::abs(steering); });
    cruiseSource->volume = eventSource->volume = globalVolume;
    cruiseSource->clip = cruise;
    cruiseSource->loop = true;
    Subscribe(*this, Event::OnGameStarted, [this] {
        cruiseSource->Play();
        eventSource->PlayOneShot(engineStart);
    });
}

void ShipSounds2::OnFrame() {
    constexpr float fadePerSecond = 4;
    const auto& run = AllStats::Temporary();
    // A full fade takes a quarter of a second in unscaled time, about 15 frames at 60 per second.
    // Stepping from the current value lets a fade turn round midway without a jump.
    gameVolumeMultiplier =
        MoveTowards(gameVolumeMultiplier, run.GameActive ? 1 : 0, fadePerSecond * Time::UnscaledDelta());
    cruiseSource->volume = globalVolume * gameVolumeMultiplier;
    // Steering shifts the point read from the curve, not the pitch itself: speed 0.8 with steering
    // 0.5 and a multiplier of 0.2 reads it at 0.7.
    cruiseSource->pitch = pitchMap.Evaluate(run.PlayerRelativeVelocity - currentInclination * inclinationMultiplier);
}

} // namespace Morvale::Halcyn::Presentation
