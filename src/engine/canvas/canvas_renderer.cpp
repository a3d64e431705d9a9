/*
 * Turns the painter's vertices and batches into OpenGL draws. In each frame `Draw` lets the
 * painter fill its lists, then `Submit` brings the atlas texture up to date, uploads the vertices
 * and draws the batches in order with one of two shader variants. The constructor sets up the
 * vertex layout once and runs `Submit` early, so the layout must be described before that.
 */
#include "engine/canvas/canvas_renderer.h"

#include "engine/canvas/painter.h"
#include "engine/render/gl/gl.h"
#include "engine/scene/runtime.h"

#include <cstddef>

namespace Engine {

namespace {

void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Painter::Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

struct CanvasRenderer::Resources {
    void UploadAtlas() {
        Atlas& atlas = painter.GetAtlas();
        // The atlas can change its side, and the texture must match before any upload is placed in
        // it. A new texture starts without the old contents, which suits an atlas that was cleared
        // as it grew.
        if (!texture || texture->Size().x != atlas.Side())
            texture.emplace(IVec2(atlas.Side()), Gl::Texture::Format::Rgba8);
        for (const auto& [corner, bitmap] : atlas.TakeUploads())
            texture->Upload(corner, bitmap.size, bitmap.pixels.data());
        texture->Bind(0);
    }

    void Submit(std::span<const Painter::Vertex> vertices, std::span<const Painter::Batch> batches) {
        const IVec2 screen = glm::max(Runtime::Current().ScreenSize(), IVec2(1));
        glViewport(0, 0, screen.x, screen.y);
        for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST})
            glDisable(test);
        // Comes before the uniforms, because `texture` is empty until the first call and its size
        // is read below.
        UploadAtlas();
        glBindVertexArray(layout.Id());
        glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
        // Replaces the buffer's whole storage in each call. The vertex array refers to the buffer
        // by its id, so the attributes stay valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
        // Uniform values belong to a program, so both variants need their own, set while that
        // program is in use.
        for (const Gl::Program* program : {&plain, &textured}) {
            program->Use();
            glUniform2f(program->Uniform("screenSize"), static_cast<float>(screen.x), static_cast<float>(screen.y));
            glUniform1f(program->Uniform("atlasSide"), static_cast<float>(texture->Size().x));
        }

        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        // Colours are already multiplied by their alpha, so the source factor is one; multiplying
        // by alpha again would darken soft edges.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const Painter::Batch& batch : batches) {
            (batch.textured ? textured : plain).Use();
            Gl::DrawArrays(batch.first, batch.count);
        }
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

    Painter painter;
    Gl::Program plain{"canvas"};
    Gl::Program textured{"canvas", {"TEXTURED"}};
    Gl::VertexArray layout;
    Gl::Buffer buffer;
    std::optional<Gl::Texture> texture;
};

CanvasRenderer::CanvasRenderer() : resources(std::make_unique<Resources>()) {
    glBindVertexArray(resources->layout.Id());
    // `glVertexAttribPointer` records the buffer bound at that moment, so this binding has to come
    // before the attributes.
    glBindBuffer(GL_ARRAY_BUFFER, resources->buffer.Id());
    DescribeAttribute(0, 2, offsetof(Painter::Vertex, position));
    DescribeAttribute(1, 2, offsetof(Painter::Vertex, texel));
    DescribeAttribute(2, 4, offsetof(Painter::Vertex, color));

    // Drivers finish compiling a shader at its first draw, so each one draws an invisible triangle now.
    const Painter::Vertex triangle[]{{{0, 0}}, {{2, 0}}, {{0, 2}}};
    const Painter::Batch both[]{{0, 3, false}, {0, 3, true}};
    resources->Submit(triangle, both);
}

// Defined here, where `Resources` is complete, as `unique_ptr` needs for deleting it.
CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::Draw() {
    Painter& painter = resources->painter;
    painter.PaintCanvases();
    // With nothing to draw, pending atlas uploads simply stay queued until the next `Submit`.
    if (!painter.Batches().empty())
        resources->Submit(painter.Vertices(), painter.Batches());
}

} // namespace Engine
