/*
 * Eases the start lifetime of the exhaust particles, call by call, towards a target chosen each
 * frame: the garage value outside a run, the brake value while the run's `Braking` flag is set,
 * the maximum otherwise. The orientator reaches the same systems through its `reactor` and turns
 * them with its own object.
 */
#include "game/ship/reactor_particle.h"

#include "data/all_stats.h"
#include "engine/particles/particle_system.h"

namespace Morvale::Halcyn::Game {
namespace {

constexpr float approachPerCall = 0.1f;

} // namespace

void ReactorParticle::OnFirstFrame() {
    for (const auto& system : particleSystems)
        system->settings.colorOverLifetime = color;
    // One ordinary step from the lifetime the systems came with, not a jump to the target.
    SetReactorValue(inGame ? maxReactorValue : garageReactorValue);
    if (auto* orientator = GetObject().Find<ReactorParticleOrientator>(); orientator && !inGame)
        orientator->SetEnabled(false);
}

void ReactorParticle::OnFrame() {
    if (!inGame)
        SetGarageValue();
    else if (AllStats::Temporary().Braking)
        SetBrakeValue();
    else
        SetMaxValue();
}

void ReactorParticle::SetReactorValue(float value) {
    for (const auto& system : particleSystems) {
        float& lifetime = system->settings.startLifetime;
        // From 1 towards 2, with a multiplier of 1, the calls give 1.1, then 1.19.
        lifetime = Lerp(lifetime, value, approachPerCall) * globalMultiplier;
    }
}

void ReactorParticle::SetSimulationSpace(Object* space) {
    for (const auto& system : particleSystems)
        system->SetSimulationSpace(space);
}

void ReactorParticleOrientator::OnFrame() {
    targetRotation = GetObject().Euler() * multiplier + orientationOffset;
    for (const auto& system : reactor->particleSystems)
        system->GetObject().SetEuler(targetRotation);
}

} // namespace Morvale::Halcyn::Game
