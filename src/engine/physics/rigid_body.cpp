/*
 * Kinematic, sleep and activation changes end in `Refresh`, which registers the body with the
 * global `Dynamics`, while forces turn into velocity at once.
 */
#include "engine/physics/rigid_body.h"

#include "engine/math/scalar.h"
#include "engine/physics/dynamics.h"
#include "engine/scene/global.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Engine {

void RigidBody::SetKinematic(bool value) {
    kinematic = value;
    Refresh();
}

void RigidBody::Sleep() {
    sleeping = true;
    velocity = Vec3(0);
    angularVelocity = Vec3(0);
    Refresh();
}

void RigidBody::WakeUp() {
    sleeping = false;
    Refresh();
}

void RigidBody::AddForce(Vec3 force) {
    if (kinematic)
        return;
    // Mass 2 and force 120 at 60 frames a second add 1 unit a second.
    velocity += force / (mass * Time::framesPerSecond);
    WakeUp();
}

void RigidBody::AddExplosionForce(float force, Vec3 point, float radius) {
    const Vec3 away = GetObject().Position() - point;
    // At distance 3 of radius 4 the share is 0.25; from the radius outwards it is 0, which does
    // not wake the body.
    const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    if (share > 0)
        AddForce(Normalized(away) * force * share);
}

void RigidBody::Refresh() {
    const bool moves = Running() && !kinematic && !sleeping;
    if (moves == simulated)
        return;
    simulated = moves;
    if (moves)
        Global<Dynamics>().Add(*this);
    else
        Global<Dynamics>().Remove(*this);
}

} // namespace Engine
