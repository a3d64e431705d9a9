#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework {

inline constexpr float WORLD_UNITS_TO_METERS = 2.75479f;
inline constexpr float METERS_TO_WORLD_UNITS = 1 / WORLD_UNITS_TO_METERS;

constexpr float ToMeters(float worldUnits) {
    return worldUnits * WORLD_UNITS_TO_METERS;
}

constexpr float ToWorldUnits(float meters) {
    return meters * METERS_TO_WORLD_UNITS;
}

/// What a countdown starts from: a number, or a getter that is asked again at every start.
struct CountdownAmount {
    CountdownAmount(float value) : get([value] { return value; }) {}
    template <std::invocable Getter>
    CountdownAmount(Getter getter) : get(std::move(getter)) {}

    std::function<float()> get;
};

/// A countdown in seconds of scaled time. Only the game tick steps it, so it stands still outside a run.
class GameEvent {
public:
    virtual ~GameEvent() = default;

    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }
    /// The action will never run again. Harmless once finished.
    void Abort();
    bool Finished() const { return !action || !invocator; }
    float Remaining() const { return delay; }

    void Begin();
    /// True when it is to leave the list. What is left over at expiry is dropped, not carried into a repeat.
    bool Step();

protected:
    virtual float Countdown(float remaining) const;

private:
    friend class HalcynEvents;

    void Expire();
    void FinishOrRestart();

    Owner invocator;
    std::function<float()> getDelay;
    bool repeatable = false;
    std::function<void()> action;
    bool paused = false;
    float delay = 0;
};

/// Counts the metres that the ground covers.
class DistanceEvent : public GameEvent {
    float Countdown(float remaining) const override;
};

/// Counts seconds that pass more slowly while the player brakes.
class BrakableTimeEvent : public GameEvent {
    float Countdown(float remaining) const override;
};

/// Stays usable after the countdown has finished; dropping it does not stop the countdown.
using GameEventHandle = std::shared_ptr<GameEvent>;

} // namespace Morvale::Halcyn::Framework
