#pragma once

#include "engine/math/color.h"

#include <vector>

namespace Engine {

/// A cubic Hermite curve that holds its end values outside its keys. Without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys; ///< in order of time

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Straight lines between the keys; their slopes are replaced.
    static Curve Polyline(std::vector<Key> keys);

    float Evaluate(float time) const;
    Key LastKey() const { return keys.empty() ? Key{} : keys.back(); }
};

/// Colours blended linearly between keys. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys; ///< in order of time

    Color Evaluate(float time) const;
};

} // namespace Engine
