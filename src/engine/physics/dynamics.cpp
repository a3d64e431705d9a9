/*
 * Moves rigid bodies with Bullet while the engine's objects and components stay in charge. Each
 * entry gets a twin in the simulation at its first step. From then on, a step copies the engine's
 * state into the twins, advances the simulation by the frame's time and copies the results back,
 * so changes made by game code between steps are taken up.
 */
#include "engine/physics/dynamics.h"

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

namespace {

constexpr float restitution = 0.5f;
constexpr int solverIterations = 4;
constexpr int pooledContacts = 512;

// Bullet reserves these pools when the configuration is built, so the sizes must be settled
// beforehand.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
    return info;
}

std::unique_ptr<btCollisionShape> CopyShape(const Collider* collider) {
    // A body without a collider still needs a shape for its inertia, and gets a sphere of radius
    // 0.5.
    const Shape shape = collider ? collider->WorldShape() : Shape{.radius = 0.5f};
    // A radius above zero is what marks a sphere; otherwise the half extents describe a box.
    if (shape.radius > 0)
        return std::make_unique<btSphereShape>(shape.radius);
    return std::make_unique<btBoxShape>(Bullet::From(shape.halfExtents));
}

btVector3 Inertia(const btCollisionShape& shape, float mass) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
}

} // namespace

// The order of the members matters: the simulation holds pointers to the four before it, so it is
// built last and destroyed first.
struct Dynamics::World {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};

    World() { simulation.getSolverInfo().m_numIterations = solverIterations; }
};

/// A body as the simulation holds it. The object stays the master of its place, the component of its speeds.
struct Dynamics::Twin {
    Twin(World& world, const RigidBody& source)
        : world(world), collider(source.GetObject().Find<Collider>()), shape(CopyShape(collider.Get())),
          body(source.mass, nullptr, shape.get(), Inertia(*shape, source.mass)) {
        // Bullet puts slow bodies to sleep and then stops moving them, which would ignore speeds
        // that the component sets later.
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setRestitution(restitution);
        CopyFrom(source);
        world.simulation.addRigidBody(&body);
    }
    // Bullet does not own the body, so it must leave the simulation before its memory goes. The
    // world therefore has to outlive its twins.
    ~Twin() { world.simulation.removeRigidBody(&body); }

    void CopyFrom(const RigidBody& source) {
        // Without a running, solid collider the body still moves and falls, but passes through
        // others. This is read at each step, so switching a collider takes effect at the next one.
        const bool solid = collider && collider->Running() && !collider->isTrigger;
        body.setCollisionFlags(solid ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body.setCenterOfMassTransform(Bullet::From(source.GetObject().Position(), source.GetObject().Rotation()));
        body.setLinearVelocity(Bullet::From(source.Velocity()));
        body.setAngularVelocity(Bullet::From(source.AngularVelocity()));
        body.setGravity(Bullet::From(source.UseGravity() ? Physics::gravity : Vec3(0)));
    }

    void CopyTo(RigidBody& target) const {
        target.GetObject().SetPosition(Bullet::ToVec3(body.getCenterOfMassPosition()));
        target.GetObject().SetRotation(Bullet::ToQuat(body.getOrientation()));
        target.SetVelocity(Bullet::ToVec3(body.getLinearVelocity()));
        target.SetAngularVelocity(Bullet::ToVec3(body.getAngularVelocity()));
    }

    World& world;
    Ref<Collider> collider;
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody body;
};

Dynamics::Dynamics() {
    Runtime::Current().AddStep(Phase::Physics, [this] { Step(); });
}

// Defined here because `World` and `Twin` are complete types only in this file.
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    // The twin waits for `Step`, which reads the object's place and collider at that time.
    entries.push_back({&body, nullptr});
}

void Dynamics::Remove(const RigidBody& body) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.body == &body; });
}

void Dynamics::Step() {
    // Nothing is copied in a paused frame, and no world is built until there is a body to move.
    if (entries.empty() || Time::Delta() <= 0)
        return;
    if (!world)
        world = std::make_unique<World>();
    for (Entry& entry : entries) {
        if (!entry.twin)
            entry.twin = std::make_unique<Twin>(*world, *entry.body);
        // Needed for new twins as well: adding a body to the simulation gives it the world's own
        // gravity, and this puts the component's choice back.
        entry.twin->CopyFrom(*entry.body);
    }
    // One step as long as the frame, so that slow motion stays smooth.
    world->simulation.stepSimulation(Time::Delta(), 0);
    // Copied back only after the whole simulation has moved, since bodies that collide change each
    // other's speeds.
    for (const Entry& entry : entries)
        entry.twin->CopyTo(*entry.body);
}

} // namespace Engine
