/*
 * Runs a slow motion through entry, hold and exit, one step per game tick. The phase is not stored
 * as such: Tick infers it from the run's time scale and the exiting flag.
 */
#include "presentation/effects/slowmotion_effect.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "presentation/effects/halcyn_effects.h"

namespace Morvale::Halcyn::Presentation {

namespace {

ModifiableFloat& RunTimescale() {
    return AllStats::Temporary().runTimescale;
}

void SetRunTimescale(float scale) {
    // The modifier ignores its input, so a later tick replaces the scale and does not compound it.
    RunTimescale().Mod = [scale](float) { return scale; };
    Time::SetScale(scale);
}

} // namespace

SlowmotionEffect::SlowmotionEffect(float slowFactor, std::optional<Curve> inCurve, float duration,
                                   std::optional<Curve> outCurve)
    : slowFactor(slowFactor), inTransitionCurve(std::move(inCurve)), duration(duration),
      endless(duration == untilStopped), outTransitionCurve(std::move(outCurve)) {}

void SlowmotionEffect::Start() {
    SubscribeToGameUpdate(*this, &SlowmotionEffect::Tick);
}

void SlowmotionEffect::End() {
    RunTimescale().Reset();
    // Read after the reset, so this is the unmodified scale.
    Time::SetScale(RunTimescale());
    UnsubscribeFromGameUpdate(*this);
}

void SlowmotionEffect::Tick() {
    inTimer += Time::UnscaledDelta();
    // Entry lasts until the scale is down to slowFactor, so an entry curve has to reach that
    // value.
    if (!exiting && RunTimescale() > slowFactor) {
        SetRunTimescale(HasInTransition() ? inTransitionCurve->Evaluate(inTimer) : slowFactor);
        return;
    }
    if (!exiting && Hold())
        return;

    // Latched, because the rising scale would otherwise look like an unfinished entry.
    exiting = true;
    outTimer += Time::UnscaledDelta();
    if (RunTimescale() < 1)
        SetRunTimescale(HasOutTransition() ? outTransitionCurve->Evaluate(outTimer) : 1);
    if (RunTimescale() == 1)
        HalcynEffects::StopSlowMotionEffect(); // destroys this
}

bool SlowmotionEffect::Hold() {
    if (!endless)
        duration = Countdown(duration);
    return (endless || duration > 0) && !forceAbort;
}

} // namespace Morvale::Halcyn::Presentation
