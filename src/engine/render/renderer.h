#pragma once

#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace Engine {

class Camera;
class Device;

/// Draws the running application into the current OpenGL ES context. Whoever has a display makes one, after the
/// `Runtime`, and ends it first. Every shader is compiled by the end of the splash screen.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Null where nothing is drawn.
    static Renderer* Current();

    /// The main camera and its image effects, then the canvas. Returns the number of draw calls.
    int DrawFrame();
    /// Waits until all that was asked for is drawn.
    void Finish();

    void DrawCamera(Camera& camera, const RenderTexturePtr& target);

    /// Draws the frame anew.
    Picture CaptureScreen();
    Picture Read(const RenderTexture& image);

    Device& GetDevice();

private:
    struct Parts;

    void Rehearse();
    void DrawScene(const Camera& camera, const RenderTexturePtr& target);

    std::unique_ptr<Parts> parts;
};

} // namespace Engine
