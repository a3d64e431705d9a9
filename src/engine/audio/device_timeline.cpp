#include "engine/audio/device_timeline.h"

#include <algorithm>

namespace Engine {

namespace {

// Seconds a second by which the estimate may move later: 200 parts in a million, more than any sound card strays.
constexpr double drift = 2e-4;

} // namespace

void DeviceTimeline::Observe(double now, double deviceClock) {
    if (fixed)
        return;
    const double seen = now - deviceClock;
    origin = known ? std::min(seen, origin + drift * std::max(now - lastSeen, 0.0)) : seen;
    lastSeen = now;
    known = true;
}

void DeviceTimeline::Fix(double place, double deviceClock) {
    origin = place - deviceClock;
    known = fixed = true;
}

void DeviceTimeline::Forget() {
    known = fixed = false;
}

bool DeviceTimeline::Known() const {
    return known;
}

} // namespace Engine
