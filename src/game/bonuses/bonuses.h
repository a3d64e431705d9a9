#pragma once

// The five bonuses. What they show is made under their own object, and lasts for one use.

#include "game/bonuses/activable_bonus.h"

namespace Engine {
class ParticleSystem;
}

namespace Morvale::Halcyn::Game {

/// Each pickup does its own attracting.
class MagnetBonus final : public ActivableBonus {
public:
    MagnetBonus() : ActivableBonus(BonusType::Magnet) {}

    Template magnetParticleSystem;
    float delay = 0; ///< the particles stop this many seconds early, as a warning

    void OnFrame() override;

private:
    void OnBonusEffectBegin() override;
    void OnPause() override;
    void OnResume() override;
    void OnBonusEffectEnd() override;

    Ref<ParticleSystem> ps;
};

class MultiplicatorBonus final : public ActivableBonus {
public:
    MultiplicatorBonus() : ActivableBonus(BonusType::Multiplicator) {}

    int multiplicatorFactor = 1;

private:
    void OnBonusEffectBegin() override;
    void OnBonusEffectEnd() override;
};

/// Ends early at the hit that it absorbs.
class ShieldBonus final : public ActivableBonus {
public:
    ShieldBonus() : ActivableBonus(BonusType::Shield) {}

    Template shieldPrefab;

private:
    void OnBonusEffectBegin() override;
    void OnBonusEffectEnd() override;

    Ref<Object> shield;
};

/// Slows the run but not the handling, for the level's duration in real seconds.
class SlowmotionBonus final : public ActivableBonus {
public:
    SlowmotionBonus() : ActivableBonus(BonusType::Slowmotion) {}

    float slowmotionFactor = 1; ///< the run's time scale

private:
    void Init() override;
    void OnBonusEffectBegin() override;
    void OnPause() override;
    void OnResume() override;
    void OnBonusEffectEnd() override { EndEffect(); }

    void StartEffect();
    void EndEffect();
    void ModifyStats(float factor) const;

    // The handling as it was when the use began.
    float accelerationPower = 0;
    float maxLateralAcceleration = 0;
    float decelerationPower = 0;
};

/// Sends out a wave that breaks enemies on every beat of the music.
class ShockwaveBonus final : public ActivableBonus {
public:
    ShockwaveBonus() : ActivableBonus(BonusType::Shockwave) {}

    float waveSpeed = 0;
    float waveMaxSize = 0;
    int dislocatePower = 0;
    Template shockwaveParticleSystem;

    void OnFrame() override;

private:
    void OnBonusEffectBegin() override;
    void OnPause() override;
    void OnResume() override;
    void OnBonusEffectEnd() override;

    void PrepareEffect();
    void StopWaves();
    void RequestSphere() { shouldSpawnSphere = true; }
    void SpawnSphere() const;

    Ref<ParticleSystem> ps;
    bool shouldSpawnSphere = false;
    std::function<void()> abort; ///< ends the beat listener
};

} // namespace Morvale::Halcyn::Game
