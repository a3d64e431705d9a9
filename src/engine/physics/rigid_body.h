#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Lets the simulation move its object: it falls, tumbles, and bounces off other moving bodies with the shape of the
/// object's own collider. Asleep, kinematic or not `Running`, it costs nothing and the object follows its transform.
class RigidBody final : public Component {
public:
    float mass = 1; ///< read when the body starts to move

    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }

    /// A kinematic body is moved by its transform alone.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// Stops it dead until `WakeUp` or a force.
    void Sleep();
    void WakeUp();

    /// In units a second.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    /// In radians a second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value) { angularVelocity = value; }

    /// Acts for the length of one whole frame at normal speed, whatever the time scale. A kinematic body ignores it.
    void AddForce(Vec3 force);
    /// A force away from `point` that fades linearly to nothing at `radius`; a radius of 0 does not fade.
    void AddExplosionForce(float force, Vec3 point, float radius);

    void OnActivate() override { Refresh(); }
    void OnDeactivate() override { Refresh(); }

private:
    friend class Dynamics;

    void Refresh();

    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    bool useGravity = true;
    bool kinematic = false;
    bool sleeping = false;
    bool simulated = false;
};

} // namespace Engine
