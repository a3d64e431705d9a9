#pragma once

#include "engine/render/gl/gl.h"

#include <memory>

namespace Engine {

/// The pixels behind a `RenderTexture`.
struct Surface {
    struct Storage {
        Gl::Texture color;
        Gl::Framebuffer framebuffer;
    };

    std::unique_ptr<Storage> storage; ///< null once the pool, and with it the context, is gone
    int idleFrames = 0;
};

/// Lends surfaces; one is free again when its borrowers have all let go of it.
class SurfacePool {
public:
    SurfacePool() = default;
    SurfacePool(const SurfacePool&) = delete;
    SurfacePool& operator=(const SurfacePool&) = delete;
    ~SurfacePool();

    /// Its contents are undefined.
    std::shared_ptr<Surface> Take(IVec2 size);

    /// Once a frame: frees what has long been idle, such as the sizes from before a resize.
    void Trim();

private:
    std::vector<std::shared_ptr<Surface>> surfaces;
};

} // namespace Engine
