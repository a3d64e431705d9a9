/*
 * Runs coroutines by polling: a wait stores its test in mayResume, and Step resumes the body once
 * that test holds or none is stored.
 */
#include "engine/scene/routine.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

std::function<bool()> Countdown(float seconds, float (*delta)()) {
    // Each poll takes off one delta: 1 second at 0.4 a frame leaves 0.6, 0.2, then -0.2, so the
    // third poll resumes.
    return [seconds, delta]() mutable { return (seconds -= delta()) <= 0; };
}

} // namespace

Routine::promise_type::Pause Routine::promise_type::await_transform(WaitSeconds wait) {
    mayResume = Countdown(wait.seconds, Time::Delta);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(WaitUnscaledSeconds wait) {
    mayResume = Countdown(wait.seconds, Time::UnscaledDelta);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(WaitUntil wait) {
    if (wait.condition())
        return {.skip = true};
    mayResume = std::move(wait.condition);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    // Shared because std::function needs a copyable target and a Routine can only be moved.
    // WaitUntil tests at once, so the inner routine starts in this same step.
    return await_transform(WaitUntil([inner = std::make_shared<Routine>(std::move(inner))] { return inner->Step(); }));
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

bool Routine::Step() {
    promise_type& promise = handle.promise();
    if (promise.mayResume && !promise.mayResume())
        return false;
    // Cleared before resuming, because the body may store its next test during the call.
    promise.mayResume = nullptr;
    handle.resume();
    if (promise.failure)
        std::rethrow_exception(promise.failure);
    return handle.done();
}

} // namespace Engine
