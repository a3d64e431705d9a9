#pragma once

#include "engine/assets/asset_node.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

/// Bobs the ship's model up and down: quicker and flatter the faster it flies.
class FlightFeeling : public Component {
public:
    explicit FlightFeeling(const AssetNode& tuning);

    /// Advances the cycle by one tick and gives the curve's value there.
    float GetMovement(float normalizedSpeed);
    /// The last tick's speed, moved towards `speed` by at most `limit`.
    float DampenSpeed(float speed, float limit) const { return MoveTowards(oldSpeed, speed, limit); }

    void OnWake() override;

private:
    void Tick();

    float magnitude;
    float offsetYAxis;
    float maxFrequency;       ///< cycles a second
    float magnitudeDampening; ///< the share of the magnitude lost at top speed
    Curve movementCurve;      ///< over one cycle, 0 to 1
    Curve frequencyCurve;     ///< over the share of the top speed
    float threshold;
    float movementPosition = 0;
    float oldSpeed = 0;
};

} // namespace Morvale::Halcyn::Game
