#pragma once

#include "engine/math/curve.h"
#include "framework/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Morvale::Halcyn::Game {

/// Sets the length of a ship's exhaust by what the ship is doing. The values are particle lifetimes, in seconds.
class ReactorParticle : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;
    bool inGame = true;
    float garageReactorValue = 0;
    float brakeReactorValue = 0;
    float maxReactorValue = 0;
    float globalMultiplier = 1; ///< applied anew in every frame, so anything below 1 soon puts the exhaust out
    Gradient color;

    /// Covers a tenth of the way to that lifetime.
    void SetReactorValue(float value);
    void SetMaxValue() { SetReactorValue(maxReactorValue); }
    void SetGarageValue() { SetReactorValue(garageReactorValue); }
    void SetBrakeValue() { SetReactorValue(brakeReactorValue); }
    void SetSimulationSpace(Object* space);

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Swings the exhaust with the ship.
class ReactorParticleOrientator : public Component {
public:
    Ref<ReactorParticle> reactor;
    float multiplier = 1;
    Vec3 orientationOffset{0}; ///< degrees

    void OnFrame() override;

private:
    Vec3 targetRotation{0};
};

} // namespace Morvale::Halcyn::Game
