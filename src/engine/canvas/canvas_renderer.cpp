#include "engine/canvas/canvas_renderer.h"

#include "engine/canvas/painter.h"
#include "engine/render/gl/gl.h"
#include "engine/scene/runtime.h"

#include <cstddef>

namespace Engine {

namespace {

void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Painter::Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

struct CanvasRenderer::Resources {
    void UploadAtlas() {
        Atlas& atlas = painter.GetAtlas();
        if (!texture || texture->Size().x != atlas.Side())
            texture.emplace(IVec2(atlas.Side()), Gl::Texture::Format::Rgba8);
        for (const auto& [corner, bitmap] : atlas.TakeUploads())
            texture->Upload(corner, bitmap.size, bitmap.pixels.data());
        texture->Bind(0);
    }

    Painter painter;
    Gl::Program plain{"canvas"};
    Gl::Program textured{"canvas", {"TEXTURED"}};
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    std::optional<Gl::Texture> texture;
};

CanvasRenderer::CanvasRenderer() : resources(std::make_unique<Resources>()) {
    glBindVertexArray(resources->layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, resources->vertices.Id());
    DescribeAttribute(0, 2, offsetof(Painter::Vertex, position));
    DescribeAttribute(1, 2, offsetof(Painter::Vertex, texel));
    DescribeAttribute(2, 4, offsetof(Painter::Vertex, color));
    glBindVertexArray(0);
}

CanvasRenderer::~CanvasRenderer() = default;

int CanvasRenderer::Draw() {
    Painter& painter = resources->painter;
    painter.PaintCanvases();
    const IVec2 screen = Runtime::Current().ScreenSize();
    glViewport(0, 0, screen.x, screen.y);
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND})
        glDisable(test);
    if (painter.Batches().empty())
        return 0;

    resources->UploadAtlas();
    const auto bytes = std::as_bytes(std::span(painter.Vertices()));
    glBindVertexArray(resources->layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, resources->vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
    for (const Gl::Program* program : {&resources->plain, &resources->textured}) {
        program->Use();
        glUniform2f(program->Uniform("screenSize"), static_cast<float>(screen.x), static_cast<float>(screen.y));
        glUniform1f(program->Uniform("atlasSide"), static_cast<float>(painter.GetAtlas().Side()));
    }

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Painter::Batch& batch : painter.Batches()) {
        (batch.textured ? resources->textured : resources->plain).Use();
        Gl::DrawArrays(batch.first, batch.count);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return static_cast<int>(painter.Batches().size());
}

} // namespace Engine
