/*
 * Wraps glm's rotations and vectors for callers who work in degrees and may pass degenerate input.
 * `Normalized` turns a vector without a usable length into exact zero, and `LookRotation` tests
 * for that zero to choose its fallbacks.
 */
#include "engine/math/vector.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

constexpr float shortestDirection = 1e-5f;

/// Rounding must not turn a zero angle into 359.99999.
float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Pitch and yaw are read from where the z axis ends up. `level` is its length along the ground
    // and not negative, so pitch lies within -90 to 90 before wrapping.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    if (level < 1e-4f) // straight up or down: yaw and roll are one and the same turn
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or lies along z, so an axis well away from z replaces it. Looking straight up
    // uses `Axis::forward`, which gives x = (-1, 0, 0).
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Axis::forward : Axis::up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : Vec3(0);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    // Testing the distance first keeps the step from overshooting.
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

} // namespace Engine
