/*
 * Evaluates curves and gradients: both find the first key after the given time, hold the end keys
 * outside the range and blend two neighbours inside it.
 */
#include "engine/math/curve.h"

#include "engine/math/scalar.h"

namespace Engine {

Curve Curve::Constant(float value) {
    return Linear(0, value, 1, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

// The slopes stay 0, so the curve is flat at both ends: from 0 to 10, a quarter of the way gives
// 10 * 0.0625 * 2.5 = 1.5625.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::Polyline(std::vector<Key> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Both ends of a segment get the slope of its chord, which makes the cubic a straight
        // line. Keys that share a time get 0 instead of a division by 0.
        keys[i - 1].outSlope = keys[i].inSlope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
    return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
    // Finds a key strictly later than time, so span is above 0; of keys that share a time, the
    // last one wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end())
        return LastKey().value;
    if (next == keys.begin())
        return next->value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

Color Gradient::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end())
        return keys.empty() ? Colors::white : keys.back().color;
    if (next == keys.begin())
        return next->color;
    const Key& from = *std::prev(next);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

} // namespace Engine
