/*
 * Keeps one slow motion at a time in a global slot, and hands shockwaves to the spawner. Both ways
 * of starting a slow motion go through Replace, which ends the old one before it stores and starts
 * the new.
 */
#include "presentation/effects/halcyn_effects.h"

#include "presentation/effects/shockwave_effect.h"

namespace Morvale::Halcyn::Presentation {

namespace {

std::unique_ptr<SlowmotionEffect>& Current() {
    return Global<std::unique_ptr<SlowmotionEffect>>();
}

SlowmotionEffect& Replace(std::unique_ptr<SlowmotionEffect> effect) {
    HalcynEffects::StopSlowMotionEffect();
    Current() = std::move(effect);
    Current()->Start();
    return *Current();
}

} // namespace

Ref<SlowmotionEffect> HalcynEffects::SlowmotionEffect(const Curve& inTransitionCurve, float duration,
                                                      std::optional<Curve> outTransitionCurve) {
    // A curve whose last key has the value 0.3 gives a slow factor of 0.3, so the factor agrees
    // with where the entry ends.
    return Replace(std::make_unique<Presentation::SlowmotionEffect>(
        inTransitionCurve.LastKey().value, inTransitionCurve, duration, std::move(outTransitionCurve)));
}

Ref<SlowmotionEffect> HalcynEffects::SlowmotionEffect(float slowFactor, float duration) {
    return Replace(std::make_unique<Presentation::SlowmotionEffect>(slowFactor, std::nullopt, duration, std::nullopt));
}

void HalcynEffects::AbortSlowMotionEffect() {
    if (Current())
        Current()->Abort();
}

void HalcynEffects::StopSlowMotionEffect() {
    // Moving the pointer out empties the slot before End runs, so a second stop finds nothing. The
    // effect is deleted when `ending` leaves scope.
    if (const auto ending = std::move(Current()))
        ending->End();
}

void HalcynEffects::ShockwaveEffect(Vec3 position, float waveSpeed, float maxSize, int dislocatePower) {
    Instance().shockwaveSpawner->SpawnShockwave(position, waveSpeed, maxSize, dislocatePower);
}

} // namespace Morvale::Halcyn::Presentation
