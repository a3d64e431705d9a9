#pragma once

#include <memory>

namespace Engine {

/// Draws every canvas. It needs the same current OpenGL context for its whole life, and compiles its shaders when made.
class CanvasRenderer {
public:
    CanvasRenderer();
    ~CanvasRenderer();

    /// Blends over the bound framebuffer, which has the runtime's screen size. It sets the viewport, and leaves
    /// blending, culling, the depth test and the scissor test off. Returns the number of draw calls.
    int Draw();

private:
    struct Resources;
    std::unique_ptr<Resources> resources;
};

} // namespace Engine
