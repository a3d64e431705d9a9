#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace Engine {

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// A collider's volume in the world: a turned box, or a sphere.
struct Shape {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0}; ///< zero for a sphere
    float radius = 0;    ///< zero for a box

    Bounds Enclosure() const;
};

/// How far along their straight paths, from 0 to 1, two shapes first touch. They are given where the paths end.
std::optional<float> FirstTouch(Shape a, Vec3 travelOfA, const Shape& b, Vec3 travelOfB);

/// The distance at which a ray from outside the shape enters it; `direction` has length 1.
std::optional<float> RayEntry(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance);

} // namespace Engine
