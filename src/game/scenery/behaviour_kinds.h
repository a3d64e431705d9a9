#pragma once

#include "engine/math/curve.h"
#include "game/scenery/structure_behaviour.h"

namespace Morvale::Halcyn::Presentation {
class MusicEvent;
}

namespace Morvale::Halcyn::Game::Behaviour {

// Speeds are in degrees a second, about the track's axis. A `prewarmMultiplier` is the angle, in degrees, between the
// two ends of a row that is laid all at once.

/// Several behaviours on one structure, in their order.
class CompoundBehaviour : public StructureBehaviourOf<CompoundBehaviour> {
public:
    static CompoundBehaviour Read(const AssetNode& node);

    std::vector<std::shared_ptr<const StructureBehaviour>> behaviours;

    void OnExit() override;

private:
    void OnEnter(float initValue) override;
    void OnUpdate() override;

    std::vector<std::shared_ptr<StructureBehaviour>> engagedBehaviours;
};

/// A fixed size, by the structure's place in its group.
class EvolvingScale : public StructureBehaviourOf<EvolvingScale> {
public:
    static EvolvingScale Read(const AssetNode& node);

    Vec2 scaleRange{1}; ///< from the first structure to just beyond the last
    float extraZscale = 1;

private:
    void OnEnter(float initValue) override;
    void OnUpdate() override {}
};

/// A brief swelling.
struct SpikeShape {
    void ReadSpike(const AssetNode& node);
    Vec3 ScaleAt(float seconds) const { return Vec3(1 + spikeCurve.Evaluate(seconds / effectTime) * maxAmplitude); }

    float effectTime = 1;
    float maxAmplitude = 0;
    Curve spikeCurve; ///< over 0 to 1
};

/// Swells on every beat of the music.
class MusicScaleSpike : public StructureBehaviourOf<MusicScaleSpike>, public SpikeShape {
public:
    static MusicScaleSpike Read(const AssetNode& node);

    void Spike();
    void OnExit() override;

private:
    void OnEnter(float initValue) override;
    void OnUpdate() override;

    std::shared_ptr<Tracked> listener; ///< owns the subscription, which so cannot outlive this copy
    std::shared_ptr<Presentation::MusicEvent> beat;
    bool spiking = false;
    float timer = 0;
};

/// Swells again and again, by its own clock.
class ScaleSpike : public StructureBehaviourOf<ScaleSpike>, public SpikeShape {
public:
    static ScaleSpike Read(const AssetNode& node);

private:
    void OnEnter(float initValue) override;
    void OnUpdate() override;

    float timer = 0;
};

/// Breathes in and out.
class Scale : public StructureBehaviourOf<Scale> {
public:
    static Scale Read(const AssetNode& node);

    float timeScale = 1; ///< radians a second
    float maxAmplitude = 0;

private:
    void OnEnter(float initValue) override;
    void OnUpdate() override;

    double timeExisted = 0;
};

/// A steady turn about the track.
struct Spin {
    void ReadSpin(const AssetNode& node);
    void Begin(Object& body, float initValue, float yaw = 0) const;
    void Turn(Object& body) const;

    float rotationSpeed = 0;
    int prewarmMultiplier = 0;
};

class Rotation : public StructureBehaviourOf<Rotation>, public Spin {
public:
    static Rotation Read(const AssetNode& node);
    static Vec3 RotationAxis() { return Axis::forward; }

    bool alternateStructure = false; ///< the even structures of a group turn the other way
    bool alternateGroup = false;     ///< so do the even groups

private:
    void OnEnter(float initValue) override;
    void OnUpdate() override { Turn(Body()); }
};

/// Turns off-centre, all of one group by the same amount.
class OffAxisRotation : public StructureBehaviourOf<OffAxisRotation>, public Spin {
public:
    static OffAxisRotation Read(const AssetNode& node);

    float referenceScale = 1; ///< the full size of a structure that is moved by up to its whole `offAxis`

private:
    void OnEnter(float initValue) override;
    void OnUpdate() override { Turn(Body()); }
};

/// Turns while standing askew, every second structure the other way.
class RotationYAxis : public StructureBehaviourOf<RotationYAxis>, public Spin {
public:
    static RotationYAxis Read(const AssetNode& node);

    float yAxisRotation = 0;
    bool alternating = false; ///< those also turn the other way

private:
    void OnEnter(float initValue) override;
    void OnUpdate() override { Turn(Body()); }
};

} // namespace Morvale::Halcyn::Game::Behaviour
