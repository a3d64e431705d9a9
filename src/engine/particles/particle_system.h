#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/render/listed.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AssetNode;
class Material;

/// What "particles/NAME.json" holds, under the same names; only `material` is required. A change affects the particles
/// born after it, but for the looks over life, gravity and drag, which affect all.
struct ParticleSettings {
    /// Where particles are born and which way they leave, in the object's own axes.
    enum class Shape {
        Cone,   ///< on a disc of `radius` in the xy plane, within `angle` of z
        Sphere, ///< on a sphere of `radius`, outwards (inwards with a negative speed)
        Circle, ///< on a circle of `radius` in the xz plane, outwards
        Tube,   ///< between `innerRadius` and `radius` in the xy plane, along z
    };

    static ParticleSettings Read(const AssetNode& node);

    std::shared_ptr<Material> material;
    bool playOnWake = true; ///< starts whenever its object becomes active
    bool looping = true;
    float duration = 1; ///< of the emission, when not looping
    bool unscaledTime = false;
    bool worldSpace = false; ///< particles stay behind when the object moves

    float emissionRate = 0; ///< a second
    int burst = 0;          ///< at each `Play`
    int maxParticles = 500;

    Shape shape = Shape::Cone;
    float radius = 0;
    float innerRadius = 0;
    float angle = 0; ///< degrees

    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    float variation = 0; ///< each of those three is lessened by a random share of up to this much
    Color startColor;

    Vec3 gravity{0};
    float drag = 0;    ///< a second
    float stretch = 0; ///< seconds of its motion over which a particle is drawn out into a streak
    Gradient colorOverLifetime;
    Curve sizeOverLifetime = Curve::Constant(1);
};

/// Emits glowing sprites. A particle's path is a formula of its age, so it costs nothing between birth and drawing.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    /// As drawn, in the world.
    struct Sprite {
        Vec3 position;
        float size;
        Vec3 streak; ///< from the tail to the head
        Color color;
    };

    ParticleSystem() = default;
    /// With the settings of "particles/NAME.json".
    explicit ParticleSystem(const std::string& name);

    ParticleSettings settings;

    /// These two also reach the systems of the object's descendants. `Play` starts the emission from its beginning.
    void Play();
    /// Living particles finish their lives.
    void Stop();
    void Clear() { particles.clear(); }

    bool IsEmitting() const { return emitting; }
    int ParticleCount() const;

    /// Particles move with that object in place of their own. Null goes back to what the settings say.
    void SetSimulationSpace(Object* space);

    void AppendSprites(std::vector<Sprite>& sprites) const;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 origin; ///< in the simulation space
        Vec3 velocity;
        double birth;
        float lifetime;
        float size;
        Color color;
    };

    void Begin();
    void Emit(int count, float overSeconds, const Mat4& toSpace);
    const Object* Space() const;

    std::vector<Particle> particles;
    Ref<Object> customSpace;
    std::optional<Vec3> lastPlace; ///< of the emitter in the previous frame, in the simulation space
    double clock = 0;
    double emissionStart = 0;
    float owed = 0; ///< the fraction of a particle carried over to the next frame
    int burstDue = 0;
    bool emitting = false;
};

} // namespace Engine
