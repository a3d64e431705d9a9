/*
 * Draws a frame in stages: cameras render, the main camera's image passes through its effects and
 * is painted onto the screen, and the canvas goes on top. `Parts` owns what lasts between frames:
 * the device, the scene buffers and the list of materials not yet drawn once. That list shrinks at
 * the start of each frame, and `Trim` at the end drops buffers that went unused. The current
 * renderer is registered in a global for as long as it lives.
 */
#include "engine/render/renderer.h"

#include "engine/assets/assets.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/scene_buffer.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/graphics.h"
#include "engine/render/splash_screen.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int hardwareSamples = 4;

bool SmoothsEdges() {
    return Graphics::QualityLevel() > 0;
}

struct Registration {
    Renderer* renderer = nullptr;
};

} // namespace

struct Renderer::Parts {
    // Must stay the first member: `scene` and `smoothSamples` are initialised from it, and it is
    // destroyed last.
    Device device;
    ScenePass scene{device};
    CanvasRenderer canvas;
    std::vector<SceneBuffer> buffers;
    std::vector<std::string> unrehearsed = Assets::List("materials");
    /// Multisampling is nearly free on a graphics card. Without one it doubles the work, so a filter stands in.
    int smoothSamples = device.IsSoftware() ? 0 : hardwareSamples;

    // The reference holds until the next call, since adding a buffer may move the others.
    SceneBuffer& BufferFor(IVec2 size, int samples) {
        for (SceneBuffer& buffer : buffers)
            if (buffer.Suits(size, samples))
                return buffer;
        return buffers.emplace_back(size, samples);
    }

    /// Drivers put off part of a shader's compilation until its first draw, so each material is drawn once beforehand.
    void Rehearse(const Material& material) {
        constexpr IVec2 size{8, 8};
        RenderTexture source(size);
        RenderTexture target(size);
        // A render texture has no pixels until it is drawn into, and the blits below read this
        // one.
        device.DrawInto(source);
        const Material::Technique& technique = *material.Batch().technique;
        if (technique.fullScreen) {
            for (int pass = 0; pass < std::ssize(technique.passes); ++pass)
                device.Blit(&source, target, material, pass);
        } else {
            // `DrawScene` uses either of these sample counts, depending on the quality level and
            // the camera, so the material is drawn with both.
            for (const int samples : {0, smoothSamples}) {
                SceneBuffer& buffer = BufferFor(size, samples);
                buffer.Begin(device, target);
                scene.Rehearse(material, Mesh::Load("quad"));
                buffer.End(device, target);
            }
        }
        // Discards the count, so that `DrawFrame` reports the draw calls of the frame alone.
        Gl::TakeDrawCalls();
    }

    void Trim() {
        device.Surfaces().Trim();
        std::erase_if(buffers, [](const SceneBuffer& buffer) { return !buffer.usedThisFrame; });
        for (SceneBuffer& buffer : buffers)
            buffer.usedThisFrame = false;
    }
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {
    // With the splash screen over, nothing would hide the delay later, so all materials are drawn
    // here at once. Otherwise `DrawFrame` takes them one by one.
    if (SplashScreen::IsFinished())
        Rehearse();
    Global<Registration>().renderer = this;
}

Renderer::~Renderer() {
    Global<Registration>().renderer = nullptr;
}

Renderer* Renderer::Current() {
    return Global<Registration>().renderer;
}

Device& Renderer::GetDevice() {
    return parts->device;
}

/// One material a frame while the splash screen shows, so that the first picture waits for none; then all that are
/// left.
void Renderer::Rehearse() {
    for (auto& files = parts->unrehearsed; !files.empty();) {
        // The name is the file name without folder and extension. It leaves the list only once its
        // material has been drawn.
        parts->Rehearse(*Material::Load(std::filesystem::path(files.back()).stem().string()));
        files.pop_back();
        if (!SplashScreen::IsFinished())
            return;
    }
}

int Renderer::DrawFrame() {
    Rehearse();
    // A screen of size zero still gets an image of 1 by 1.
    const IVec2 size = glm::max(Runtime::Current().ScreenSize(), IVec2(1));
    Device& device = parts->device;
    // Loops over a copy, because code run while rendering may change which cameras are running.
    for (Camera* camera : std::vector(Camera::AllRunning()))
        camera->Render();

    if (Camera* camera = Camera::Main()) {
        const auto image = RenderTexture::Make(size);
        DrawCamera(*camera, image);
        // The filter is used only where smoothing is wanted but the device is a software one,
        // which leaves `smoothSamples` at 0.
        const bool filtered = SmoothsEdges() && parts->smoothSamples == 0;
        device.DrawIntoScreen(size);
        device.Use(*Material::Load(filtered ? "smooth_edges" : "present"), 0, image.get());
        device.Cover();
    } else {
        device.DrawIntoScreen(size);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    parts->canvas.Draw();
    parts->Trim();
    return Gl::TakeDrawCalls();
}

void Renderer::Finish() {
    glFinish();
}

void Renderer::DrawCamera(Camera& camera, const RenderTexturePtr& target) {
    Guarded([&] { camera.onPreRender(); });
    DrawScene(camera, target);

    // Effects run in component order. Each result is copied back into the target, so the next
    // effect reads it; one that throws never reaches the copy.
    for (const auto& component : camera.GetObject().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.get());
        if (!effect || !component->Running())
            continue;
        Guarded([&] {
            const auto result = RenderTexture::Make(target->Size());
            effect->OnRenderImage(target, result);
            Graphics::Copy(result, target);
        });
    }
}

void Renderer::DrawScene(const Camera& camera, const RenderTexturePtr& target) {
    // A camera with a target of its own gets 0 samples at every quality level; others get 4 on a
    // graphics card once the level is above 0.
    const bool smooth = SmoothsEdges() && !camera.target;
    SceneBuffer& buffer = parts->BufferFor(target->Size(), smooth ? parts->smoothSamples : 0);
    buffer.Begin(parts->device, *target);
    parts->scene.Draw(camera, target->Size());
    buffer.End(parts->device, *target);
}

Picture Renderer::CaptureScreen() {
    DrawFrame();
    return parts->device.ReadScreen(glm::max(Runtime::Current().ScreenSize(), IVec2(1)));
}

Picture Renderer::Read(const RenderTexture& image) {
    return parts->device.Read(image);
}

} // namespace Engine
