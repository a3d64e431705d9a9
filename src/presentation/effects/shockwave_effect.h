#pragma once

#include "framework/prelude.h"

namespace Engine {
class Collider;
class ParticleSystem;
class SphereCollider;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// A growing trigger that breaks apart the enemies it reaches.
class ShockwaveEffect final : public Component {
public:
    Ref<SphereCollider> col;
    Template ps; ///< adds the particle system that shows the front

    /// Units of radius a scaled second, and the last radius. Every wave breaks enemies alike, whatever the power.
    void Set(float growth, float finalRadius, int dislocatePower);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnTriggerEnter(Collider& other);

    Ref<ParticleSystem> particles;
    float speed = 1;
    float maxSize = 1;
    bool isDestroying = false;
};

class ShockwaveSpawner final : public Component {
public:
    Template shockwavePrefab; ///< must add a `ShockwaveEffect`

    /// As a child of this object. Nothing while the run's time scale is 0.
    void SpawnShockwave(Vec3 position, float speed, float maxSize, int dislocatePower);
};

} // namespace Morvale::Halcyn::Presentation
