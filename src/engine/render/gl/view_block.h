#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class Camera;
class Material;

/// What all shaders know of one view: the "View" block of shaders/view.glsl, member for member.
struct ViewBlock {
    static constexpr int directionalLights = 2;

    /// `sky` may be null.
    ViewBlock(const Camera& camera, const Material* sky, IVec2 size);

    Mat4 viewProjection;
    Mat4 screenToRay; ///< from clip x and y to a direction in the world
    Vec4 eye;         ///< w: unscaled seconds
    Vec4 eyeRight;    ///< w: the height of a pixel at a distance of 1
    Vec4 eyeUp;
    Vec4 fog{0}; ///< start, 1 / length
    Color horizon;
    Color zenith;
    Color ambient;
    Vec4 lightDirection[directionalLights]{};
    Color lightColor[directionalLights]{Colors::clear, Colors::clear};
    Vec4 spotPosition{0};           ///< w: 1 / range
    Vec4 spotDirection{0, 0, 1, 0}; ///< w: the cosine of half the cone
    Color spotColor = Colors::clear;

private:
    void TakeLights();
};

} // namespace Engine
