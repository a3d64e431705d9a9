#pragma once

#include "engine/render/gl/gl.h"

namespace Engine {

class Device;
class RenderTexture;

/// The depth buffer that a camera draws with, and the multisampled colour buffer if it smooths edges that way.
class SceneBuffer {
public:
    /// `samples` is 0 to draw straight into the target.
    SceneBuffer(IVec2 size, int samples);

    bool Suits(IVec2 wantedSize, int wantedSamples) const { return size == wantedSize && samples == wantedSamples; }

    void Begin(Device& device, RenderTexture& target);
    void End(Device& device, RenderTexture& target);

    bool usedThisFrame = true;

private:
    void Allocate(const Gl::Renderbuffer& buffer, GLenum format) const;

    IVec2 size;
    int samples;
    Gl::Renderbuffer depth;
    Gl::Renderbuffer color;
    Gl::Framebuffer multisampled;
};

} // namespace Engine
