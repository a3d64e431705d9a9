/*
 * Keeps one set of clocks that `Advance` moves on once per call; the getters return what it left,
 * while `Realtime` and `UtcNow` ask the platform's clock each time.
 */
#include "engine/scene/time.h"

#include "engine/scene/global.h"
#include "engine/scene/runtime.h"

namespace Engine::Time {
namespace {

struct Clocks {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    // The sums are doubles, so that short frames still count in a large total.
    double elapsed = 0;
    double unscaledElapsed = 0;
    double place = 0;
    std::int64_t frameCount = 0;
};

} // namespace

float Delta() {
    return Global<Clocks>().delta;
}

float UnscaledDelta() {
    return Global<Clocks>().unscaledDelta;
}

float Elapsed() {
    return static_cast<float>(Global<Clocks>().elapsed);
}

float UnscaledElapsed() {
    return static_cast<float>(Global<Clocks>().unscaledElapsed);
}

float Scale() {
    return Global<Clocks>().scale;
}

void SetScale(float scale) {
    // NaN fails the comparison and becomes 0 as well.
    Global<Clocks>().scale = scale > 0 ? scale : 0;
}

std::int64_t FrameCount() {
    return Global<Clocks>().frameCount;
}

double Realtime() {
    return Services().clock->Monotonic();
}

double Place() {
    return Global<Clocks>().place;
}

Platform::UtcTime UtcNow() {
    return Services().clock->UtcNow();
}

void Advance(float realSeconds, double place) {
    auto& clocks = Global<Clocks>();
    clocks.place = place;
    clocks.unscaledDelta = realSeconds;
    // The cap comes before the scale: a stall of 0.5 s at scale 2 gives 1/30 * 2, about 0.067 s.
    clocks.delta = std::min(realSeconds, maximumDelta) * clocks.scale;
    clocks.elapsed += clocks.delta;
    clocks.unscaledElapsed += realSeconds;
    ++clocks.frameCount;
}

} // namespace Engine::Time
