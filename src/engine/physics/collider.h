#pragma once

#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace Engine {

struct Shape;

/// A shape that follows its object's place, turn and scale. It needs no `RigidBody`, and takes part only while it is
/// `Running`: switch it with `SetEnabled`. The path that it covers between two frames counts, so nothing tunnels; one
/// that has just been switched on starts afresh from where it stands.
///
/// The two signals are raised in the frame's physics phase, once when two colliders begin to overlap, on both of them.
/// Pairs are told in the order in which they met. A callback may switch off, move or destroy anything; a collider that
/// it switches off is left out of the pairs still to be told.
class Collider : public Component {
public:
    Vec3 center{0};              ///< in the object's own space
    bool isTrigger = false;      ///< a trigger stops nothing
    LayerMask ignoredLayers = 0; ///< passed through, whatever `Physics::SetLayersMeet` says

    /// At least one of the two is a trigger. The argument is the other collider.
    Signal<Collider&> onTriggerEnter;
    /// Neither is a trigger.
    Signal<Collider&> onContactBegin;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Where it stands in the world now.
    virtual Shape WorldShape() const = 0;

private:
    friend class ContactFinder;

    int slot = -1; ///< its place among the running colliders
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size) : size(size) {}

    Vec3 size{1}; ///< whole edge lengths, in the object's own space

    Shape WorldShape() const override;
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius(radius) {}

    float radius = 0.5f; ///< grows with the largest of the object's scales

    Shape WorldShape() const override;
};

} // namespace Engine
