#pragma once

// For this folder's source files alone: it brings the library's headers with it.

#include "engine/physics/shape.h"

#include <LinearMath/btTransform.h>

namespace Engine::Bullet {

inline btVector3 From(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform From(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), From(position));
}

inline Vec3 ToVec3(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat ToQuat(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace Engine::Bullet
