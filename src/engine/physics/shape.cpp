/*
 * Finds when moving boxes or spheres first touch, and treats a ray as a moving point. `FirstTouch`
 * asks `GapBetween` again and again how far apart the shapes are, and advances by that much.
 * `RayEntry` hands it a shape without size.
 */
#include "engine/physics/shape.h"

#include "engine/physics/bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>

namespace Engine {

namespace {

/// Gaps narrower than this count as touching.
constexpr float touchDistance = 1e-3f;

struct Gap {
    float width = 0;
    Vec3 direction{0}; ///< from the first shape to the second
};

/// A sphere is its centre, grown by its radius afterwards.
btBoxShape CoreOf(const Shape& shape) {
    btBoxShape core(btVector3(1, 1, 1));
    core.setMargin(0);
    // Set after the margin, because `setMargin` rewrites the stored dimensions too.
    core.setImplicitShapeDimensions(Bullet::From(shape.halfExtents));
    return core;
}

Gap GapBetween(const Shape& a, const Shape& b) {
    const btBoxShape coreA = CoreOf(a);
    const btBoxShape coreB = CoreOf(b);
    btGjkEpaSolver2::sResults result{};
    // The solver finds no distance between cores that overlap; the default width of 0 then counts
    // as touching.
    if (!btGjkEpaSolver2::Distance(&coreA, Bullet::From(a.center, a.rotation), &coreB,
                                   Bullet::From(b.center, b.rotation), btVector3(1, 0, 0), result))
        return {};
    return {std::max(0.0f, result.distance - a.radius - b.radius),
            Normalized(Bullet::ToVec3(result.witnesses[1] - result.witnesses[0]))};
}

} // namespace

Bounds Shape::Enclosure() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                       glm::abs(axes[2]) * halfExtents.z + Vec3(radius);
    return {center - reach, center + reach};
}

// Conservative advancement: the first shape is moved on by as much as cannot close the gap, until it is closed.
std::optional<float> FirstTouch(Shape a, Vec3 travelOfA, const Shape& b, Vec3 travelOfB) {
    constexpr int maximumSteps = 32;
    const Vec3 travel = travelOfA - travelOfB;
    // Only relative motion matters, so the second shape rests at its end while the first covers
    // the difference.
    const Vec3 start = a.center - travel;
    float progress = 0;
    for (int step = 0; step < maximumSteps; ++step) {
        a.center = start + travel * progress;
        const Gap gap = GapBetween(a, b);
        if (gap.width <= touchDistance)
            return progress;
        const float approach = glm::dot(travel, gap.direction);
        // Stops when the shapes do not approach, or when the rest of the path is too short to
        // close the gap.
        if (approach <= 0 || approach * (1 - progress) < gap.width)
            break;
        // A gap of 2 with an approach of 8 over the whole path adds 0.25. Running out of steps
        // counts as a miss.
        progress += gap.width / approach;
    }
    return std::nullopt;
}

std::optional<float> RayEntry(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec3 travel = direction * maxDistance;
    const auto touch = FirstTouch(Shape{.center = origin + travel}, travel, shape, Vec3(0));
    if (!touch || *touch == 0)
        return std::nullopt;
    return *touch * maxDistance;
}

} // namespace Engine
