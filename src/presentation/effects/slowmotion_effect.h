#pragma once

#include "engine/math/curve.h"
#include "framework/prelude.h"

#include <optional>

namespace Morvale::Halcyn::Presentation {

/// Lowers the run's time scale, holds it and brings it back. It moves with the game tick and counts unscaled seconds.
/// The curves give the time scale over the seconds since their phase began; an exit curve must end at exactly 1.
class SlowmotionEffect : public Tracked {
public:
    /// The duration that holds until the effect is aborted or stopped.
    static constexpr float untilStopped = -1;

    SlowmotionEffect(float slowFactor, std::optional<Curve> inCurve, float duration, std::optional<Curve> outCurve);

    void Start();
    /// Ends the hold at the next tick; the exit still plays.
    void Abort() { forceAbort = true; }
    /// Back to the run's normal time scale at once.
    void End();

    bool HasInTransition() const { return inTransitionCurve.has_value(); }
    bool HasOutTransition() const { return outTransitionCurve.has_value(); }

protected:
    virtual float Countdown(float delay) const { return delay - Time::UnscaledDelta(); }

private:
    void Tick();
    bool Hold();

    float slowFactor;
    std::optional<Curve> inTransitionCurve;
    float duration;
    bool endless;
    std::optional<Curve> outTransitionCurve;
    float inTimer = 0;
    float outTimer = 0;
    bool forceAbort = false;
    bool exiting = false;
};

} // namespace Morvale::Halcyn::Presentation
