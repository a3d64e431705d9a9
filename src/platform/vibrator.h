#pragma once

#include <vector>

namespace Platform {

/// Starting a vibration cancels the one in progress.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Vibrate(int milliseconds) = 0;

    /// Alternating waits and pulses in milliseconds, a wait first. At its end the pattern goes on from `repeatIndex`,
    /// or stops when that is -1.
    virtual void Vibrate(const std::vector<int>& pattern, int repeatIndex) = 0;

    virtual void Cancel() = 0;
};

} // namespace Platform
