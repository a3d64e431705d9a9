/*
 * Takes each step's share off the remaining amount through the virtual `Countdown` and runs the
 * action when nothing is left. An empty `action` marks the event as finished, whether by expiry or
 * `Abort`. A repeat asks the getter for a new amount and then puts the action back.
 */
#include "framework/events/game_event.h"

#include "data/all_stats.h"

namespace Morvale::Halcyn::Framework {

void GameEvent::Abort() {
    action = nullptr;
    delay = -1;
}

void GameEvent::Begin() {
    delay = getDelay();
}

bool GameEvent::Step() {
    if (paused || Finished())
        return Finished();
    delay = Countdown(delay);
    if (delay <= 0)
        Expire();
    return Finished();
}

void GameEvent::Expire() {
    const auto running = action; // it may abort its own countdown
    try {
        running();
    } catch (...) {
        // A failing action still ends or restarts its countdown before the failure goes on to the
        // caller.
        FinishOrRestart();
        throw;
    }
    FinishOrRestart();
}

void GameEvent::FinishOrRestart() {
    // Should the getter throw, the countdown stays finished.
    auto kept = std::exchange(action, nullptr);
    // `kept` is empty if the action aborted its own event, which also stops a repeat.
    if (repeatable && kept && invocator) {
        Begin();
        action = std::move(kept);
    }
}

float GameEvent::Countdown(float remaining) const {
    return remaining - Time::Delta();
}

float DistanceEvent::Countdown(float remaining) const {
    // At a ground speed of 2 world units per second, 0.1 s takes off about 0.55 m.
    return remaining - Time::Delta() * ToMeters(AllStats::Temporary().GroundSpeed);
}

float BrakableTimeEvent::Countdown(float remaining) const {
    return remaining - Time::Delta() * AllStats::Temporary().PlayerRelativeVelocity;
}

} // namespace Morvale::Halcyn::Framework
