#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

// x is right, y up and z ahead. Vectors start at zero and quaternions at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
} // namespace Axis

/// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns z towards `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// `t` is clamped to 0..1, as in every `Lerp`.
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Quat Slerp(Quat from, Quat to, float t);

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

} // namespace Engine
