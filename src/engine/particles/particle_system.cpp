/*
 * Emits particles and turns them into sprites. Each late frame advances the system's own clock,
 * drops particles whose lifetime is over, then gives birth to the waiting burst and to what the
 * emission rate has earned. A particle stores only its state at birth, in the simulation space;
 * `AppendSprites` works out its present place, size and colour from its age. `Play` and `Stop`
 * only set state that the next late frame acts on.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Engine {
namespace {

/// Apart from the game's generator, so that the amount of decoration never changes a run.
struct Scatter : RandomGenerator {
    Scatter() : RandomGenerator(1) {}
};

struct Launch {
    Vec3 place;
    Vec3 direction;
};

Launch PickLaunch(const ParticleSettings& settings, RandomGenerator& random) {
    using Shape = ParticleSettings::Shape;
    // Drawn before the shape is known, so a sphere uses up this number too, without needing it.
    const float turn = random.Value() * glm::two_pi<float>();
    const Vec3 spoke(std::cos(turn), std::sin(turn), 0);
    switch (settings.shape) {
    case Shape::Sphere: {
        const Vec3 outwards = random.OnUnitSphere();
        return {outwards * settings.radius, outwards};
    }
    case Shape::Circle: {
        const Vec3 outwards(spoke.x, 0, spoke.y);
        return {outwards * settings.radius, outwards};
    }
    case Shape::Tube:
        return {spoke * random.Range(settings.innerRadius, settings.radius), Axis::forward};
    case Shape::Cone:
        break;
    }
    // The root spreads births evenly over the disc: a draw of 0.25 lands at half the radius, and
    // the inner half holds a quarter of the area.
    const float offCentre = std::sqrt(random.Value());
    // The lean grows with the distance from the centre. With an angle of 30, a particle born
    // halfway out leans by 15 degrees and one at the centre goes straight along z.
    const float lean = glm::radians(settings.angle) * offCentre;
    return {spoke * settings.radius * offCentre, spoke * std::sin(lean) + Axis::forward * std::cos(lean)};
}

} // namespace

ParticleSettings ParticleSettings::Read(const AssetNode& node) {
    ParticleSettings settings;
    // The field's present value is the fallback, so a key left out keeps the default from the
    // struct.
    const auto read = [&](std::string_view key, auto& field) { field = node.Get(key, field); };
    settings.material = Material::Load(node.Get<std::string>("material"));
    if (const auto shape = node.Find("shape"))
        settings.shape = shape->OneOf<Shape>(
            {{"cone", Shape::Cone}, {"sphere", Shape::Sphere}, {"circle", Shape::Circle}, {"tube", Shape::Tube}});
    read("playOnWake", settings.playOnWake);
    read("looping", settings.looping);
    read("duration", settings.duration);
    read("unscaledTime", settings.unscaledTime);
    read("worldSpace", settings.worldSpace);
    read("emissionRate", settings.emissionRate);
    read("burst", settings.burst);
    read("maxParticles", settings.maxParticles);
    read("radius", settings.radius);
    read("innerRadius", settings.innerRadius);
    read("angle", settings.angle);
    read("startLifetime", settings.startLifetime);
    read("startSpeed", settings.startSpeed);
    read("startSize", settings.startSize);
    read("variation", settings.variation);
    read("startColor", settings.startColor);
    read("gravity", settings.gravity);
    read("drag", settings.drag);
    read("stretch", settings.stretch);
    read("colorOverLifetime", settings.colorOverLifetime);
    read("sizeOverLifetime", settings.sizeOverLifetime);
    return settings;
}

ParticleSystem::ParticleSystem(const std::string& name)
    : settings(Assets::Load<ParticleSettings>("particles/" + name + ".json")) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().FindAllInChildren<ParticleSystem>(Search::IncludeInactive))
        system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().FindAllInChildren<ParticleSystem>(Search::IncludeInactive))
        system->emitting = false;
}

void ParticleSystem::Begin() {
    emitting = true;
    // The clock is not set back to zero, because the births of living particles are measured on
    // it.
    emissionStart = clock;
    // Assigned and not added, so two calls before the next frame give one burst.
    burstDue = settings.burst;
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(particles.size());
}

void ParticleSystem::SetSimulationSpace(Object* space) {
    customSpace = space;
    // The stored origins and velocities belong to the old space and would show up in the wrong
    // place in the new one.
    particles.clear();
}

const Object* ParticleSystem::Space() const {
    if (customSpace)
        return customSpace.Get();
    return settings.worldSpace ? nullptr : &GetObject();
}

void ParticleSystem::OnActivate() {
    Listed::OnActivate();
    if (settings.playOnWake)
        Begin();
}

void ParticleSystem::OnDeactivate() {
    Listed::OnDeactivate();
    emitting = false;
    particles.clear();
    lastPlace.reset();
}

void ParticleSystem::OnLateFrame() {
    if (!emitting && particles.empty())
        return;
    const float delta = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    clock += delta;
    std::erase_if(particles, [&](const Particle& particle) { return clock - particle.birth >= particle.lifetime; });
    if (!emitting) {
        // Forgotten so that a later start does not string its births out from where the emitter
        // used to be.
        lastPlace.reset();
        return;
    }

    const Object* space = Space();
    const Mat4& world = GetObject().WorldMatrix();
    // Takes the emitter's own axes to the simulation space: unchanged if that is the object
    // itself, by way of the world if it is another object, and the plain world matrix if there is
    // none.
    const Mat4 toSpace = space == &GetObject() ? Mat4(1) : space ? glm::inverse(space->WorldMatrix()) * world : world;
    // With no time to spread over, the whole burst is born now, at the present place.
    Emit(std::exchange(burstDue, 0), 0, toSpace);
    // At 90 a second and 60 frames a second, a frame adds 1.5: one particle is born and 0.5 stays
    // owed, so the next frame has two.
    owed += std::max(settings.emissionRate, 0.0f) * delta;
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due, delta, toSpace);
    lastPlace = Vec3(toSpace[3]);
    // Tested after emitting, so even a duration of 0 lets out its burst.
    emitting = settings.looping || clock - emissionStart < settings.duration;
}

/// Births are spread over the time and the way that the frame covered, so that a trail has no gaps.
void ParticleSystem::Emit(int count, float overSeconds, const Mat4& toSpace) {
    // `AppendSprites` divides by the lifetime, so one of zero must not be born.
    if (settings.startLifetime <= 0)
        return;
    RandomGenerator& random = Global<Scatter>();
    // With a variation of 0.25, a speed of 4 comes out above 3 and at most 4.
    const auto varied = [&](float value) { return value * (1 - settings.variation * random.Value()); };
    const Vec3 wayBack = lastPlace && overSeconds > 0 ? *lastPlace - Vec3(toSpace[3]) : Vec3(0);
    for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) {
        // Four births in a frame lie 0, 0.25, 0.5 and 0.75 of the way back to the previous one.
        // The newest comes first, so reaching `maxParticles` costs the earliest births.
        const float ago = static_cast<float>(i) / static_cast<float>(count);
        const Launch launch = PickLaunch(settings, random);
        particles.push_back({.origin = Vec3(toSpace * Vec4(launch.place, 1)) + wayBack * ago,
                             .velocity = Vec3(toSpace * Vec4(launch.direction, 0)) * varied(settings.startSpeed),
                             .birth = clock - ago * overSeconds,
                             .lifetime = varied(settings.startLifetime),
                             .size = varied(settings.startSize) * glm::length(toSpace[0]),
                             .color = settings.startColor});
    }
}

void ParticleSystem::AppendSprites(std::vector<Sprite>& sprites) const {
    if (particles.empty())
        return;
    const Mat4 toWorld = Space() ? Space()->WorldMatrix() : Mat4(1);
    const float scale = glm::length(toWorld[0]);
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(clock - particle.birth);
        const float life = age / particle.lifetime;
        const float kept = std::exp(-settings.drag * age);
        // The distance covered at a speed that decays with drag, as a multiple of the starting
        // velocity. A drag of 2 at age 1 keeps 0.135 of the speed and has covered 0.432; without
        // drag it is the age itself, which also avoids dividing by zero.
        const float travel = settings.drag > 0 ? (1 - kept) / settings.drag : age;
        const Vec3 place = Vec3(toWorld * Vec4(particle.origin + particle.velocity * travel, 1));
        // Gravity joins after the change to world axes, so turning the space does not tilt it, and
        // drag does not weaken it.
        const Vec3 velocity = Vec3(toWorld * Vec4(particle.velocity * kept, 0)) + settings.gravity * age;
        sprites.push_back({.position = place + settings.gravity * (age * age / 2),
                           .size = particle.size * scale * settings.sizeOverLifetime.Evaluate(life),
                           .streak = velocity * std::min(settings.stretch, age),
                           .color = particle.color * settings.colorOverLifetime.Evaluate(life)});
    }
}

} // namespace Engine
