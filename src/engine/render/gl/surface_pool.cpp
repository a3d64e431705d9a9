/*
 * Recycles colour surfaces by size, using the shared pointer's count to tell whether one is lent
 * out: a count of 1 means that only the pool holds it.
 */
#include "engine/render/gl/surface_pool.h"

namespace Engine {
namespace {

constexpr int idleFramesKept = 20;

} // namespace

SurfacePool::~SurfacePool() {
    // Borrowers may outlive the pool, so the GL objects are freed here even for surfaces still
    // lent out.
    for (const auto& surface : surfaces)
        surface->storage.reset();
}

std::shared_ptr<Surface> SurfacePool::Take(IVec2 size) {
    for (const auto& surface : surfaces) {
        if (surface.use_count() == 1 && surface->storage->color.Size() == size) {
            surface->idleFrames = 0;
            return surface;
        }
    }
    auto surface = std::make_shared<Surface>();
    surface->storage.reset(new Surface::Storage{Gl::Texture(size, Gl::Texture::Format::Rgba8), {}});
    glBindFramebuffer(GL_FRAMEBUFFER, surface->storage->framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface->storage->color.Id(), 0);
    // Returns a copy of the pool's pointer, which raises the count to 2 and marks it as lent.
    return surfaces.emplace_back(std::move(surface));
}

void SurfacePool::Trim() {
    for (const auto& surface : surfaces)
        surface->idleFrames = surface.use_count() == 1 ? surface->idleFrames + 1 : 0;
    // A surface goes on the 21st call in a row that finds it idle; being lent out sets the count
    // back to 0.
    std::erase_if(surfaces, [](const auto& surface) { return surface->idleFrames > idleFramesKept; });
}

} // namespace Engine
