#include "engine/audio/device_timeline.h"

#include <algorithm>

namespace Engine {

namespace {

// Seconds a second by which the estimate may move later: 100 parts in a million, as much as a poor sound card strays.
// The faster it moves, the further it wanders from the truth between the readings that show it, which are rarer on a
// busy machine.
constexpr double drift = 1e-4;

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

void DeviceTimeline::Reset() {
    Forget();
}

bool DeviceTimeline::Known() const {
    return known;
}

double DeviceTimeline::ClockAt(double place) const {
    return place - origin;
}

double DeviceTimeline::PlaceOf(double deviceClock) const {
    return origin + deviceClock;
}

double DeviceTimeline::Rate() const {
    return 1;
}

} // namespace Engine
