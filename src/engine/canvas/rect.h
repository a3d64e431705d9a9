#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;

    constexpr Margins() = default;
    constexpr Margins(float all) : Margins(all, all) {}
    constexpr Margins(float sides, float ends) : Margins(sides, sides, ends, ends) {}
    constexpr Margins(float left, float right, float top, float bottom)
        : left(left), right(right), top(top), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& outer) const { return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)}; }
};

/// Places in a rectangle as fractions of it: for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace Anchor

enum class Orientation { Horizontal, Vertical };

/// Which component of a `Vec2` runs that way.
constexpr int IndexOf(Orientation orientation) {
    return static_cast<int>(orientation);
}

} // namespace Engine
