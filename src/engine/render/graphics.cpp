/*
 * Forwards drawing requests to the current renderer's device, and returns early or empty when
 * there is no renderer. The quality level is kept apart from the renderer, so it can be read and
 * set without one.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/renderer.h"

namespace Engine::Graphics {
namespace {

struct Quality {
    int level = 0;
};

} // namespace

void Blit(const RenderTexturePtr& source, const RenderTexturePtr& destination, const Material& material, int pass) {
    Renderer* renderer = Renderer::Current();
    if (!renderer)
        return;
    // With allPasses the passes run in order onto the same destination. A number outside the
    // technique's range matches none, so nothing is drawn.
    for (int each = 0; each < std::ssize(material.Batch().technique->passes); ++each)
        if (pass == allPasses || pass == each)
            renderer->GetDevice().Blit(source.get(), *destination, material, each);
}

void Copy(const RenderTexturePtr& source, const RenderTexturePtr& destination) {
    if (Renderer* renderer = Renderer::Current())
        renderer->GetDevice().Copy(*source, *destination);
}

int QualityLevel() {
    return Global<Quality>().level;
}

void SetQualityLevel(int level) {
    // Stored as given, without clamping.
    Global<Quality>().level = level;
}

std::optional<std::string> CaptureScreen() {
    Renderer* renderer = Renderer::Current();
    return renderer ? std::optional(renderer->CaptureScreen().ToPng()) : std::nullopt;
}

std::optional<std::string> CaptureCamera(IVec2 size) {
    Renderer* renderer = Renderer::Current();
    Camera* camera = Camera::Main();
    // Needs a main camera as well as a renderer; lacking either, the result is empty.
    if (!renderer || !camera)
        return std::nullopt;
    const auto image = RenderTexture::Make(size);
    renderer->DrawCamera(*camera, image);
    return renderer->Read(*image).ToPng();
}

} // namespace Engine::Graphics
