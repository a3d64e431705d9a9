/*
 * Holds callbacks until a later frame, a delay or a condition releases them. Delayed actions pass
 * from a `Timer` into `timedEvents`, which `OnFrame` empties before it tests the conditions in
 * `predicatedEvents`. An abortable event is one shared `Pending`, held by the timer or list and by
 * the abort function handed out; its `settled` flag decides which side comes first.
 * `AsynchronousEvent` stands apart and keeps its own list.
 */
#include "framework/events/events.h"

#include "engine/assets/asset_node.h"
#include "engine/scene/timer.h"

namespace MorvaleTools::Events {
namespace {

/// An action that has yet to run or to be aborted; only one of the two happens, once.
struct Pending {
    Pending(Action action, Action onAbort, OptionalOwner owner, Condition predicate = {})
        : action(std::move(action)), onAbort(std::move(onAbort)), owner(std::move(owner)),
          predicate(std::move(predicate)) {}

    // The caller receives the action itself, so it must run or queue it; the flag is set before
    // that, so an action that aborts its own event has no effect.
    Action Settle() {
        settled = true;
        return std::move(action);
    }

    void Abort() {
        if (settled)
            return;
        Settle();
        // With the owner gone the event is settled all the same, but silently. `onAbort` is taken
        // out of the event before it is called.
        if (onAbort && owner.Valid())
            std::exchange(onAbort, nullptr)();
    }

    Action action;
    Action onAbort;
    OptionalOwner owner;
    Condition predicate;
    bool settled = false;
};

// It is `Tracked` so that it can own the timers of delayed events.
struct Scheduler : Tracked {
    bool catchExceptions = true;
    std::vector<Action> timedEvents;
    std::vector<std::shared_ptr<Pending>> predicatedEvents; ///< newest last
};

// The owner is tested when the action is about to run, not when it is queued.
Action WhileOwnerLives(Action action, OptionalOwner owner) {
    return [action = std::move(action), owner = std::move(owner)] {
        if (owner.Valid())
            action();
    };
}

Action AbortOf(std::shared_ptr<Pending> event) {
    // Passed by value, since the abort action may overwrite the very function that called it.
    return std::bind_front([](std::shared_ptr<Pending> held) { held->Abort(); }, std::move(event));
}

void CheckTimedEvents() {
    // Actions queued by these actions land in the fresh list and wait for the next frame.
    for (const Action& action : std::exchange(Global<Scheduler>().timedEvents, {}))
        TryAction(action);
}

void Test(Pending& event) {
    if (!event.owner.Valid()) {
        event.Settle();
        return;
    }
    const bool holds = TryFunc(event.predicate, {}, [&event](const std::exception& failure) {
        event.Settle();
        WarningOnExceptionCaught(failure);
    });
    // The condition may itself have aborted the event, hence the second look at `settled`.
    if (holds && !event.settled)
        TryAction(event.Settle());
}

void CheckPredicatedEvents() {
    auto& listed = Global<Scheduler>().predicatedEvents;
    // Conditions and actions may add events, which would move the list's elements; the copy keeps
    // the loop valid and leaves the new ones for the next frame. With A listed before B, B is
    // tested first, and if its action aborts A, A is skipped.
    const auto snapshot = listed;
    for (const auto& event : snapshot | std::views::reverse)
        if (!event->settled)
            Test(*event);
    std::erase_if(listed, [](const auto& event) { return event->settled; });
}

void RunIfSet(const Action& action) {
    if (action)
        action();
}

} // namespace

void OnFrame() {
    // Timed actions go first, so an automatic abort that runs in this frame beats a condition that
    // has just come true.
    CheckTimedEvents();
    CheckPredicatedEvents();
}

void AddTimedEvent(Action action, OptionalOwner owner) {
    Global<Scheduler>().timedEvents.push_back(WhileOwnerLives(std::move(action), std::move(owner)));
}

void TimeEvent(Action action, float delay, OptionalOwner owner) {
    AbortableTimeEvent(std::move(action), {}, delay, std::move(owner));
}

Action AbortableTimeEvent(Action action, Action onAbort, float delay, OptionalOwner owner) {
    constexpr float millisecondsPerSecond = 1000;
    const auto event = std::make_shared<Pending>(std::move(action), std::move(onAbort), std::move(owner));
    // The timer only hands the action to the next `OnFrame`. The event is settled at that
    // handover, so an abort between the two comes too late. A delay of 0.0125 s becomes 12 ms.
    Timer::Start(Global<Scheduler>(), std::max(0, TruncateToInt(delay * millisecondsPerSecond)), [event] {
        if (!event->settled)
            AddTimedEvent(event->Settle(), event->owner);
    });
    return AbortOf(event);
}

void PredicatedEvent(Condition condition, Action action, OptionalOwner owner) {
    AbortablePredicatedEvent(std::move(condition), std::move(action), {}, 0, std::move(owner));
}

Action AbortablePredicatedEvent(Condition condition, Action onSuccess, Action onAbort, float autoAbortTime,
                                OptionalOwner owner) {
    const auto event = std::make_shared<Pending>(std::move(onSuccess), std::move(onAbort), owner, std::move(condition));
    // The event is not listed yet, so a condition that throws here leaves nothing behind. If it
    // holds, the action runs before this function returns and the abort function handed back does
    // nothing.
    if (event->predicate()) {
        TryAction(event->Settle());
    } else {
        Global<Scheduler>().predicatedEvents.push_back(event);
        // 0 means no time limit, and the sign is ignored: -2 aborts after 2 s, as 2 does.
        if (autoAbortTime != 0)
            TimeEvent(AbortOf(event), std::abs(autoAbortTime), owner);
    }
    return AbortOf(event);
}

void SetCatchExceptions(bool value) {
    Global<Scheduler>().catchExceptions = value;
}

void ErrorOnExceptionCaught(const std::exception& failure) {
    Log::Error("{}\n{}", failure.what(), Log::StackTrace());
}

void WarningOnExceptionCaught(const std::exception& failure) {
    Log::Warning("{}\n{}", failure.what(), Log::StackTrace());
}

// Only a `std::exception` other than an `AssetError` is absorbed, and only while `catchExceptions`
// is on; anything else passes through without `close`.
bool TryFunc(const Condition& func, const Action& close, const FailureHandler& onExceptionCaught) {
    bool result = false;
    try {
        result = func();
    } catch (const AssetError&) {
        throw; // fatal wherever it happens
    } catch (const std::exception& failure) {
        if (!Global<Scheduler>().catchExceptions)
            throw;
        try {
            onExceptionCaught(failure);
        } catch (...) {
            // A handler that throws still gets `close` run before its own failure goes on.
            RunIfSet(close);
            throw;
        }
    }
    RunIfSet(close);
    return result;
}

void TryAction(const Action& action, const Action& close) {
    const auto run = [&action] {
        action();
        return false;
    };
    TryFunc(run, close);
}

void AsynchronousEvent::SetEventReady(bool ready) {
    // The flag changes before the actions run, so a `Do` called from one of them runs at once.
    const bool wasReady = std::exchange(eventReady, ready);
    if (!ready)
        return;
    // Either way the loop walks a separate list, so actions may record more. Setting an open gate
    // to ready again repeats the recorded actions and keeps them.
    for (const Action& action : wasReady ? allActions : std::exchange(allActions, {}))
        action();
}

// The owner matters only while the gate is closed; with it open, the action runs without a check.
void AsynchronousEvent::Do(Action action, OptionalOwner owner) {
    if (eventReady)
        action();
    else
        RecordAction(std::move(action), std::move(owner));
}

void AsynchronousEvent::RecordAction(Action action, OptionalOwner owner) {
    allActions.push_back(WhileOwnerLives(std::move(action), std::move(owner)));
}

} // namespace MorvaleTools::Events
