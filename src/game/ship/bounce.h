#pragma once

namespace Morvale::Halcyn::Game {

/// The push that a side wall gives the ship, dying away over a fixed time.
class Bounce {
public:
    /// `direction` is +1 towards positive x, -1 towards negative x.
    void DoBounce(int direction, float lateralVelocity);
    void Update();

    bool Bouncing() const { return bounceTime > 0; }
    /// A lateral speed.
    float BounceForce() const { return bounceForce; }
    /// How much of the ship's lateral speed is the bounce's rather than the player's.
    float BounceDecay() const;
    float ForwardMultiplier() const;

private:
    /// 0 at impact, 1 at the end and before any bounce.
    float bounceEffectStrength() const;

    float bounceForce = 0;
    float bounceStartingEffect = 0;
    float bounceTime = 0; ///< seconds left
};

} // namespace Morvale::Halcyn::Game
