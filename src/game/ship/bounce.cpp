/*
 * Runs a wall bounce as a countdown that a tuning curve turns into a fading force. DoBounce sets
 * it off, and Update must run each tick to wear it down.
 */
#include "game/ship/bounce.h"

#include "game/controls/control_values.h"

namespace Morvale::Halcyn::Game {

void Bounce::DoBounce(int direction, float lateralVelocity) {
    const auto& tuning = ControlValues::bounce();
    const float size =
        std::clamp(std::abs(lateralVelocity) * tuning.bounceStrength, tuning.forceRange.x, tuning.forceRange.y);
    // A direction of 0 counts as positive.
    bounceForce = bounceStartingEffect = direction < 0 ? -size : size;
    bounceTime = tuning.bounceTime;
}

void Bounce::Update() {
    if (!Bouncing())
        return;
    bounceTime -= Time::Delta();
    bounceForce = bounceStartingEffect * BounceDecay();
}

float Bounce::BounceDecay() const {
    return ControlValues::bounce().bounceDecay.Evaluate(bounceEffectStrength());
}

float Bounce::ForwardMultiplier() const {
    return Bouncing() ? ControlValues::bounce().forwardDampening : 1;
}

float Bounce::bounceEffectStrength() const {
    // Counts up as the time runs out: 0.2 seconds left of 0.5 gives 0.6.
    return 1 - bounceTime / ControlValues::bounce().bounceTime;
}

} // namespace Morvale::Halcyn::Game
