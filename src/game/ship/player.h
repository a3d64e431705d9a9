#pragma once

#include "game/controls/inclination_listener.h"
#include "game/ship/bounce.h"

namespace Morvale::Halcyn::Game {

/// The ship's root. It never advances: it turns steering into roll, lateral movement and the forward speed that the
/// world scrolls by.
class Player : public InclinationListener {
public:
    /// The lateral (x) and forward (y) speed of the last tick; kept between runs.
    static Vec2 Velocity();

    bool blockInput = false; ///< set between a crash and a revive

    float forwardVelocity() const;

    void Init();
    void OnInclination(float inclination) override;
    /// Outside the tutorial, braking is refused until the first stage has begun. A release is always taken.
    void OnBrake(bool braking);
    void OnStage(bool begins);
    /// +1 pushes the ship towards positive x.
    void Bounce(int direction);

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void Tick();
    float StepForwardVelocity(float inclination);
    float LateralVelocity(float inclination, float forward) const;

    float lateralVelocity = 0;
    bool canBrake = false;
    float currentMaxVelocity = 0;
    Game::Bounce bounce;
};

} // namespace Morvale::Halcyn::Game
