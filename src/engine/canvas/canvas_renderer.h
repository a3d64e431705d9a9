#pragma once

#include <memory>

namespace Engine {

/// Draws every canvas. It needs the same current OpenGL context for its whole life, and compiles its shaders when made.
class CanvasRenderer {
public:
    CanvasRenderer();
    ~CanvasRenderer();

    /// Blends over the bound framebuffer, which has the runtime's screen size. It may set the viewport, and
    /// switch blending, culling, the depth test and the scissor test off.
    void Draw();

private:
    struct Resources;
    std::unique_ptr<Resources> resources;
};

} // namespace Engine
