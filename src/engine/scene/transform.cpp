/*
 * Setters change the local values and mark the transform and its descendants stale; reading a
 * world value then rebuilds it from the parent's. World setters convert into the parent's frame
 * and go through the local ones.
 */
#include "engine/scene/transform.h"

namespace Engine {

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    if (stale)
        Refresh();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    return above ? above->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this undoes the parent's turn: if
    // both parent and target are turned alike, the local rotation is the identity.
    SetLocalRotation(above ? glm::conjugate(above->Rotation()) * rotation : rotation);
}

void Transform::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPosition(worldPoint + turn * (Position() - worldPoint));
    SetRotation(turn * Rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 basis(WorldMatrix());
    // A scale of 0 on some axis leaves no inverse; the answer is then the local origin.
    return glm::determinant(basis) == 0 ? Vec3(0) : glm::inverse(basis) * (world - Position());
}

void Transform::Attach(Transform* newParent) {
    if (above)
        std::erase(above->below, this);
    above = newParent;
    if (above)
        above->below.push_back(this);
    Invalidate();
}

void Transform::Refresh() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    const Mat4 local(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
                     Vec4(localPosition, 1));
    // `WorldMatrix` refreshes the parent if it is stale, which is why the next line may read its
    // `worldRotation` directly. Swapping the two could use an old rotation.
    worldMatrix = above ? above->WorldMatrix() * local : local;
    worldRotation = above ? above->worldRotation * localRotation : localRotation;
    stale = false;
}

void Transform::Invalidate() {
    // Stopping here is right only because a refresh brings the ancestors up to date first, so
    // nothing below a stale transform is fresh.
    if (stale)
        return;
    stale = true;
    for (Transform* child : below)
        child->Invalidate();
}

} // namespace Engine
