#pragma once

#include "engine/scene/ref.h"

#include <functional>

namespace Engine {

/// A one-shot timer on the platform's wall clock. It calls back on the main thread at the start of the first frame
/// after it is due, earliest first, whatever the time scale, unless its owner is gone. Dropping it does not cancel it.
class Timer {
public:
    Timer() = default;

    static Timer Start(const Tracked& owner, long long milliseconds, std::function<void()> callback);
    static int PendingCount();

    void Cancel();

private:
    friend class Runtime;

    static void FireDue();

    std::weak_ptr<struct PendingTimer> pending;
};

} // namespace Engine
