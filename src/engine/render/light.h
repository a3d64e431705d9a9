#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"

namespace Engine {

enum class LightType { Directional, Spot };

/// Shines along its object's z. The two brightest directional lights and the brightest spot light count.
class Light : public Listed<Light> {
public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    float bounceIntensity = 0; ///< of a directional light: the share of it that adds to the ambient light
    float range = 10;          ///< of a spot light
    float spotAngle = 30;      ///< the whole cone, in degrees
};

/// The air of a scene. Without one there is no fog.
class Atmosphere : public Listed<Atmosphere> {
public:
    static constexpr Color defaultAmbient{0.25f, 0.27f, 0.35f};

    Color ambient = defaultAmbient;
    float fogStart = 40; ///< distance ahead of the camera
    float fogEnd = 140;  ///< beyond it, things have the colour of the sky behind them
};

} // namespace Engine
