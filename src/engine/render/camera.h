#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/listed.h"
#include "engine/scene/signal.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Material;
class RenderTexture;

/// A perspective view along its object's z. While enabled it is drawn in every frame; a disabled one is drawn by
/// `Render` alone.
class Camera : public Listed<Camera> {
public:
    /// The enabled camera of the highest `depth` that draws to the screen, which is the one seen; null without one.
    static Camera* Main();

    float fieldOfView = 60; ///< vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    std::uint32_t cullingMask = ~0u;       ///< one bit for each object layer that it sees
    Color background = Colors::black;      ///< where there is no skybox
    std::shared_ptr<RenderTexture> target; ///< null for the screen
    std::optional<float> floorHeight;      ///< a camera under this world height sees only what is above it

    /// Just before it is drawn, and so only in frames that are drawn.
    Signal<> onPreRender;

    /// Fills `target` now. It does nothing where nothing is drawn.
    void Render();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    /// x and y from 0 to 1 from the bottom left of the screen; z is the distance ahead.
    Vec3 WorldToViewport(Vec3 point) const;
};

/// For a component on a camera's object: while it is running it reworks the camera's image, in component order.
class ImageEffect {
public:
    /// Must fill `destination`.
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// The sky behind what the camera on the same object sees. The material's "_Horizon" and "_Zenith", times its
/// "_Exposure", are also the colours that fog fades into.
class Skybox : public Component {
public:
    std::shared_ptr<Material> material;
};

} // namespace Engine
