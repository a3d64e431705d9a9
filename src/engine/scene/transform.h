#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A place in a hierarchy of frames of reference. World values are worked out when asked for and then kept.
class Transform {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down; exact unless a rotation lies between uneven ones.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }

    /// Along the world's axes.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint) { SetRotation(LookRotation(worldPoint - Position())); }

    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    const Mat4& WorldMatrix() const {
        if (stale)
            Refresh();
        return worldMatrix;
    }

protected:
    ~Transform() = default;

    /// Null detaches it. The local values stay.
    void Attach(Transform* newParent);

private:
    void Refresh() const;
    void Invalidate();

    Transform* above = nullptr;
    std::vector<Transform*> below;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable bool stale = true; ///< implies that everything below is stale too
};

} // namespace Engine
