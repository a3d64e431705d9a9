/*
 * Spawns a wave, grows its trigger sphere over time, and breaks the enemy cubes it meets. The
 * spawner calls Set while building the object, because the first frame sizes the particles from
 * speed and maxSize. Once the radius reaches its limit the trigger goes off, and the object stays
 * a little longer before it is destroyed.
 */
#include "presentation/effects/shockwave_effect.h"

#include "data/all_stats.h"
#include "enemies/enemy_cube.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Presentation {

namespace {

constexpr int breakingPower = 2;
constexpr float lingerSeconds = 0.5f; // for the last particles

} // namespace

void ShockwaveEffect::Set(float growth, float finalRadius, int /*dislocatePower*/) {
    speed = growth;
    maxSize = finalRadius;
}

void ShockwaveEffect::OnFirstFrame() {
    col->onTriggerEnter.Connect(*this, &ShockwaveEffect::OnTriggerEnter);
    Build([this] {
        particles = Instantiate(ps, &GetObject()).Get<ParticleSystem>();
        particles->settings.startSpeed = speed;
        // A reach of 10 at speed 5 gives 2 seconds, so the particles end where the sphere does.
        particles->settings.startLifetime = maxSize / speed;
    });
    InvokeUnmanaged(Event::OnShockWaveWave, GetObject());
}

void ShockwaveEffect::OnFrame() {
    if (isDestroying)
        return;
    // The last step may overshoot: 9.9 plus 0.2 leaves a radius of 10.1 for a maxSize of 10.
    if (col->radius < maxSize) {
        col->radius += speed * Time::Delta();
        return;
    }
    isDestroying = true;
    // The object lives on for lingerSeconds, during which it must break nothing more.
    col->SetEnabled(false);
    particles->Stop();
    GetObject().Destroy(lingerSeconds);
}

void ShockwaveEffect::OnTriggerEnter(Collider& other) {
    if (auto* enemy = Enemies::EnemyCube::GetEnemyCubeCollision(other))
        enemy->DislocateWithPhysic(breakingPower);
}

void ShockwaveSpawner::SpawnShockwave(Vec3 position, float speed, float maxSize, int dislocatePower) {
    if (AllStats::Temporary().runTimescale == 0)
        return;
    Build([&] {
        Object& wave = Instantiate(shockwavePrefab, &GetObject());
        wave.SetPosition(position);
        wave.Get<ShockwaveEffect>().Set(speed, maxSize, dislocatePower);
    });
}

} // namespace Morvale::Halcyn::Presentation
