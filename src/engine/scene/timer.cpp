/*
 * Keeps pending timers in one list sorted by due time, from which `FireDue` takes the front part
 * and runs it. The list owns the timers and a `Timer` only watches its own, so cancelling one that
 * has gone does nothing. Cancelling just empties the owner, and the entry stays listed until the
 * next `FireDue`.
 */
#include "engine/scene/timer.h"

#include "engine/scene/global.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Engine {

struct PendingTimer {
    Owner owner; ///< emptied when it is cancelled
    double due;
    std::function<void()> callback;
};

namespace {

struct TimerQueue {
    std::vector<std::shared_ptr<PendingTimer>> byDueTime;

    // Being an upper bound, it puts a new timer behind those due at the same moment, so equal ones
    // fire in the order they were started.
    auto FirstAfter(double time) { return std::ranges::upper_bound(byDueTime, time, {}, &PendingTimer::due); }
};

} // namespace

Timer Timer::Start(const Tracked& owner, long long milliseconds, std::function<void()> callback) {
    const double due = Time::Realtime() + static_cast<double>(milliseconds) / 1000;
    auto& queue = Global<TimerQueue>();
    Timer timer;
    timer.pending = *queue.byDueTime.insert(
        queue.FirstAfter(due), std::make_shared<PendingTimer>(PendingTimer{owner, due, std::move(callback)}));
    return timer;
}

int Timer::PendingCount() {
    return static_cast<int>(Global<TimerQueue>().byDueTime.size());
}

void Timer::Cancel() {
    if (const auto timer = pending.lock())
        timer->owner = nullptr;
}

void Timer::FireDue() {
    auto& queue = Global<TimerQueue>();
    std::erase_if(queue.byDueTime, [](const auto& timer) { return !timer->owner; });

    const auto notDue = queue.FirstAfter(Time::Realtime());
    // The due timers leave the queue before any callback runs, because a callback may start a
    // timer and so move the queue's elements. One started with 0 ms thus waits for the next call.
    const std::vector due(queue.byDueTime.begin(), notDue);
    queue.byDueTime.erase(queue.byDueTime.begin(), notDue);
    // The owner is tested again, since an earlier callback may have cancelled this timer or
    // destroyed its owner.
    for (const auto& timer : due)
        if (timer->owner)
            Guarded(timer->callback);
}

} // namespace Engine
