#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// What a routine can `co_await`, besides another routine. Each waits for at least one frame, but for a `WaitUntil`
// that already holds.
struct NextFrame {};
struct WaitSeconds {
    float seconds; ///< scaled time
};
struct WaitUnscaledSeconds {
    float seconds;
};
struct WaitUntil {
    /// A constructor, because g++ 12 destroys the members of an awaited aggregate twice.
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

/// Work spread over frames; `Component::StartRoutine` runs it. Write it as a member function with its parameters by
/// value: a lambda's captures and a reference parameter die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Pause {
            bool skip = false;
            bool await_ready() const noexcept { return skip; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(NextFrame) { return {}; }
        Pause await_transform(WaitSeconds wait);
        Pause await_transform(WaitUnscaledSeconds wait);
        Pause await_transform(WaitUntil wait);
        Pause await_transform(Routine inner);

        std::function<bool()> mayResume; ///< empty while it only waits for the next frame
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait if the current one is over. True once finished; throws what the routine threw.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// A started routine. Dropping the handle does not stop it, and an empty or finished one ignores `Stop`.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool Running() const;
    void Stop();

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<struct RunningRoutine> routine) : routine(std::move(routine)) {}

    std::weak_ptr<struct RunningRoutine> routine;
};

} // namespace Engine
