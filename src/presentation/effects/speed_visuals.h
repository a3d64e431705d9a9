#pragma once

#include "engine/math/curve.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
class ParticleSystem;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// Switches the speed lines on when the run starts, except at the low tier.
class SpeedParticlesStarter : public Component {
public:
    std::vector<Ref<Object>> particleSystems;

    void OnFirstFrame() override;
};

/// Makes the particle system on its object follow the ship's forward velocity.
class SpeedParticles : public Component {
public:
    /// The line through two points, which goes on beyond them.
    struct LinearFunction {
        LinearFunction() = default;
        LinearFunction(Vec2 x, Vec2 y) : slope((y[1] - y[0]) / (x[1] - x[0])), y_intercept(y[0] - slope * x[0]) {}

        float Evaluate(float x) const { return y_intercept + slope * x; }

        float slope = 0;
        float y_intercept = 0;
    };

    Vec2 speedRange{0, 1}; ///< two different velocities, at which the two values of each pair below hold
    Vec2 speed{0};
    Vec2 lifeTime{0};
    Vec2 emission{0};

    void OnWake() override;
    void OnFrame() override;

private:
    LinearFunction speedFunc;
    LinearFunction lifetimeFunc;
    LinearFunction emissionFunc;
    Ref<ParticleSystem> particles;
};

/// Widens the view of the camera on its object as the ship gathers speed.
class VelocityEffects : public Component {
public:
    Curve cameraFOVbyVelocity; ///< degrees, over the share of the ship's top speed

    void SetCameraFOV(float toEvaluate);

    void OnWake() override;
    void OnFrame() override;

private:
    Ref<Camera> camera;
};

} // namespace Morvale::Halcyn::Presentation
