/*
 * Surrounds a camera's drawing with `Begin` and `End`, either lending the target a depth buffer or
 * drawing multisampled and resolving into the target.
 */
#include "engine/render/gl/scene_buffer.h"

#include "engine/render/gl/device.h"

namespace Engine {
namespace {

void Attach(GLenum attachment, GLuint buffer) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

SceneBuffer::SceneBuffer(IVec2 size, int samples) : size(size), samples(samples) {
    Allocate(depth, GL_DEPTH_COMPONENT24);
    if (samples == 0)
        return;
    Allocate(color, GL_RGBA8);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Id());
    Attach(GL_COLOR_ATTACHMENT0, color.Id());
    Attach(GL_DEPTH_ATTACHMENT, depth.Id());
}

void SceneBuffer::Allocate(const Gl::Renderbuffer& buffer, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // With 0 samples this is ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

void SceneBuffer::Begin(Device& device, RenderTexture& target) {
    usedThisFrame = true;
    if (samples > 0) {
        device.BindFramebuffer(multisampled.Id(), size);
        return;
    }
    device.DrawInto(target);
    Attach(GL_DEPTH_ATTACHMENT, depth.Id());
}

void SceneBuffer::End(Device& device, RenderTexture& target) {
    if (samples == 0) {
        // Needs the target's framebuffer still bound, and keeps the depth buffer from staying
        // attached to its surface.
        Attach(GL_DEPTH_ATTACHMENT, 0);
        return;
    }
    device.DrawInto(target);
    // Must follow `DrawInto`, which binds the target for reading too. Resolving needs equal
    // rectangles, so the target must have this buffer's size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.Id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Engine
