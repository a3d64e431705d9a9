/*
 * Turns five pickup effects on and off by overriding shared stats in BonusValues and
 * ControlValues. A use starts in OnBonusEffectBegin, which sets the override and makes any visual,
 * and finishes in OnBonusEffectEnd, which undoes both. Magnet, slow motion and shockwave also undo
 * their effect in OnPause and redo it in OnResume, while the multiplicator and the shield keep
 * theirs. The stats are global, so an override left in place outlasts its bonus.
 */
#include "game/bonuses/bonuses.h"

#include "data/all_stats.h"
#include "engine/particles/particle_system.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_values.h"
#include "game/controls/control_values.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/music/music_events.h"
#include "presentation/music/music_player.h"

namespace Morvale::Halcyn::Game {

using namespace Presentation;

namespace {

// The base value is ignored, so a second call replaces the first instead of stacking.
template <class T>
void Force(ModifiableStat<T>& stat, T value) {
    stat.Mod = [value](T) { return value; };
}

} // namespace

void MagnetBonus::OnBonusEffectBegin() {
    Force(BonusValues::Values().magnetActive, true);
    ps = Instantiate(magnetParticleSystem, &GetObject()).Get<ParticleSystem>();
}

void MagnetBonus::OnFrame() {
    ActivableBonus::OnFrame();
    // The pull goes on through the warning: with a delay of 2 the particles stop once the timer is
    // at 2, but magnetActive stays forced.
    if (IsActive() && durationTimer <= delay)
        ps->Stop();
}

void MagnetBonus::OnPause() {
    ActivableBonus::OnPause();
    ps->Stop();
    BonusValues::Values().magnetActive.Reset();
}

void MagnetBonus::OnResume() {
    ActivableBonus::OnResume();
    if (durationTimer > delay)
        ps->Play();
    Force(BonusValues::Values().magnetActive, true);
}

void MagnetBonus::OnBonusEffectEnd() {
    BonusValues::Values().magnetActive.Reset();
    ps->GetObject().Destroy();
}

void MultiplicatorBonus::OnBonusEffectBegin() {
    // Scales the base instead of forcing a value: a base of 1 with factor 2 reads as 2.
    BonusValues::Values().softMultiplicator.Mod = [factor = multiplicatorFactor](int base) { return base * factor; };
}

void MultiplicatorBonus::OnBonusEffectEnd() {
    BonusValues::Values().softMultiplicator.Reset();
}

void ShieldBonus::OnBonusEffectBegin() {
    Subscribe(*this, Event::OnShieldCollision, [this] { OnBonusHasExpired(); });
    Force(BonusValues::Values().shieldActive, true);
    shield = Instantiate(shieldPrefab, &GetObject());
}

void ShieldBonus::OnBonusEffectEnd() {
    Unsubscribe(*this, Event::OnShieldCollision);
    BonusValues::Values().shieldActive.Reset();
    shield->Destroy();
}

void SlowmotionBonus::Init() {
    ActivableBonus::Init();
    // The timer runs in slowed time, so it is shortened to match: 10 seconds at factor 0.5 become
    // 5, which last 10 real seconds.
    duration *= slowmotionFactor;
}

void SlowmotionBonus::OnBonusEffectBegin() {
    // Read before StartEffect forces these stats. OnResume skips this step, so repeated pauses do
    // not divide them twice.
    const AccelerableFloat& drive = ControlValues::acceleration().accelerationModel;
    accelerationPower = drive.accelerationPower;
    decelerationPower = drive.decelerationPower;
    maxLateralAcceleration = ControlValues::maneuverability().maxLateralAcceleration;
    StartEffect();
}

void SlowmotionBonus::OnPause() {
    ActivableBonus::OnPause();
    EndEffect();
}

void SlowmotionBonus::OnResume() {
    ActivableBonus::OnResume();
    StartEffect();
}

void SlowmotionBonus::StartEffect() {
    Force(BonusValues::Values().slowmotionActive, true);
    MusicPlayer::SlowMoOn(0);
    HalcynEffects::SlowmotionEffect(slowmotionFactor, SlowmotionEffect::untilStopped);
    ModifyStats(slowmotionFactor);
}

void SlowmotionBonus::EndEffect() {
    BonusValues::Values().slowmotionActive.Reset();
    HalcynEffects::StopSlowMotionEffect();
    MusicPlayer::SlowMoOff(0);
    ModifyStats(1);
}

// Dividing by the time scale keeps the handling quick: 8 at factor 0.5 becomes 16. The factor must
// not be zero.
void SlowmotionBonus::ModifyStats(float factor) const {
    AccelerableFloat& drive = ControlValues::acceleration().accelerationModel;
    Force(drive.accelerationPower, accelerationPower / factor);
    Force(drive.decelerationPower, decelerationPower / factor);
    Force(ControlValues::maneuverability().maxLateralAcceleration, maxLateralAcceleration / factor);
}

void ShockwaveBonus::OnBonusEffectBegin() {
    PrepareEffect();
    ps = Instantiate(shockwaveParticleSystem, &GetObject()).Get<ParticleSystem>();
}

void ShockwaveBonus::PrepareEffect() {
    Force(BonusValues::Values().shockwaveActive, true);
    const auto onBeat = [this] { RequestSphere(); };
    abort = [listener = MusicEvents::Add(*this, onBeat, Rythm::EachBeat)] { listener->Abort(); };
}

// Needs an earlier PrepareEffect, because calling an empty std::function throws. Clearing the
// request keeps a beat heard before a pause from sending a wave after it.
void ShockwaveBonus::StopWaves() {
    BonusValues::Values().shockwaveActive.Reset();
    abort();
    shouldSpawnSphere = false;
}

void ShockwaveBonus::OnFrame() {
    ActivableBonus::OnFrame();
    // Beats only raise the flag, so several within one frame give a single wave.
    if (std::exchange(shouldSpawnSphere, false))
        SpawnSphere();
}

void ShockwaveBonus::SpawnSphere() const {
    HalcynEffects::ShockwaveEffect({AllStats::Temporary().PlayerXPosition, 0, 0}, waveSpeed, waveMaxSize,
                                   dislocatePower);
}

void ShockwaveBonus::OnPause() {
    ActivableBonus::OnPause();
    StopWaves();
    ps->Stop();
}

void ShockwaveBonus::OnResume() {
    ActivableBonus::OnResume();
    PrepareEffect();
    ps->Play();
}

void ShockwaveBonus::OnBonusEffectEnd() {
    StopWaves();
    ps->GetObject().Destroy();
}

} // namespace Morvale::Halcyn::Game
