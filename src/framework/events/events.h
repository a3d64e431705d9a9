#pragma once

#include "framework/prelude.h"

#include <optional>

/// Runs callbacks in a later frame, after a wall-clock delay or once a condition holds. Each runs under a guard of its
/// own, which logs a failure and lets the frame go on. Main thread only: the engine's timers call back on it.
namespace MorvaleTools::Events {

using Action = std::function<void()>;
using Condition = std::function<bool()>;
using FailureHandler = std::function<void(const std::exception&)>;

/// The object that a callback ends with, if any.
class OptionalOwner {
public:
    OptionalOwner() = default;
    OptionalOwner(const Tracked& owner) : owner(owner) {}

    bool Valid() const { return !owner || *owner; }

private:
    std::optional<Owner> owner;
};

/// Runs the timed actions that came due, in order, then tests the predicated events, newest first.
void OnFrame();

/// Queues the action for the next `OnFrame`.
void AddTimedEvent(Action action, OptionalOwner owner = {});
/// The delay is in seconds, cut to whole milliseconds; a negative one counts as 0.
void TimeEvent(Action action, float delay, OptionalOwner owner = {});
Action AbortableTimeEvent(Action action, Action onAbort, float delay, OptionalOwner owner = {});

/// The condition is first tested at once, unguarded. One that fails later is logged as a warning and dropped.
void PredicatedEvent(Condition condition, Action action, OptionalOwner owner = {});
Action AbortablePredicatedEvent(Condition condition, Action onSuccess, Action onAbort, float autoAbortTime,
                                OptionalOwner owner = {});

/// Switched off, the guard lets failures through.
void SetCatchExceptions(bool value);
void ErrorOnExceptionCaught(const std::exception& failure);
void WarningOnExceptionCaught(const std::exception& failure);

/// False when `func` fails. `close` runs last, unless a failure passes with the guard switched off.
bool TryFunc(const Condition& func, const Action& close = {},
             const FailureHandler& onExceptionCaught = ErrorOnExceptionCaught);
void TryAction(const Action& action, const Action& close = {});

/// A gate that holds actions back until it is opened. They run unguarded.
class AsynchronousEvent {
public:
    bool EventReady() const { return eventReady; }
    /// Opening it runs what was recorded; that is forgotten only if it was closed before.
    void SetEventReady(bool ready);
    /// At once if the gate is open.
    void Do(Action action, OptionalOwner owner = {});
    void RecordAction(Action action, OptionalOwner owner = {});

private:
    bool eventReady = false;
    std::vector<Action> allActions;
};

} // namespace MorvaleTools::Events
