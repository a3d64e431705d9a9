/*
 * Moves the model's local height along a repeating curve on each game update. Speed, as a share of
 * the top speed, sets both how fast the cycle runs and how far it swings.
 */
#include "game/ship/flight_feeling.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/controls/control_values.h"

namespace Morvale::Halcyn::Game {

FlightFeeling::FlightFeeling(const AssetNode& tuning)
    : magnitude(tuning.Get<float>("magnitude")), offsetYAxis(tuning.Get<float>("offsetYAxis")),
      maxFrequency(tuning["maxFrequency"].Positive()), magnitudeDampening(tuning.Get<float>("magnitudeDampening")),
      movementCurve(tuning.Get<Curve>("movementCurve")), frequencyCurve(tuning.Get<Curve>("frequencyCurve")),
      threshold(tuning["threshold"].Positive()) {}

void FlightFeeling::OnWake() {
    SubscribeToGameUpdate(*this, &FlightFeeling::Tick);
}

float FlightFeeling::GetMovement(float normalizedSpeed) {
    const float frequency = frequencyCurve.Evaluate(DampenSpeed(normalizedSpeed, threshold)) * maxFrequency;
    // Wraps at the end of a cycle: 0.95 plus 0.1 continues at 0.05.
    movementPosition = std::fmod(movementPosition + Time::Delta() * frequency, 1.0f);
    return movementCurve.Evaluate(movementPosition);
}

void FlightFeeling::Tick() {
    const float speed = AllStats::Temporary().PlayerForwardVelocity / ControlValues::acceleration().maxForwardVelocity;
    Vec3 position = GetObject().LocalPosition();
    // With a dampening of 0.6, half speed keeps 0.7 of the swing and top speed 0.4.
    position.y = offsetYAxis + GetMovement(speed) * magnitude * (1 - speed * magnitudeDampening);
    GetObject().SetLocalPosition(position);
    // Stored last, since GetMovement limits the change against the previous tick's speed.
    oldSpeed = speed;
}

} // namespace Morvale::Halcyn::Game
