#pragma once

#include "engine/math/vector.h"

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Thin owners of OpenGL ES objects, for the engine's own drawing code. All need a current context, also to end.
namespace Engine::Gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &id); }
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() {
        if (id)
            release(1, &id);
    }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// One level, filtered linearly.
class Texture {
public:
    enum class Format { R8, Rgba8 };
    enum class Wrap { Clamp, Repeat };

    /// `pixels` are tightly packed rows, or null to leave the contents undefined.
    Texture(IVec2 size, Format format, const void* pixels = nullptr, Wrap wrap = Wrap::Clamp);

    void Upload(IVec2 corner, IVec2 extent, const void* pixels);
    void Bind(int unit) const;

    GLuint Id() const { return handle.Id(); }
    IVec2 Size() const { return size; }

private:
    Handle<glGenTextures, glDeleteTextures> handle;
    IVec2 size;
    Format format;
};

/// The shader "shaders/NAME.glsl". The file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, and may
/// `#include "other.glsl"`; the version and a high default precision are supplied. A mistake is an `AssetError`.
class Program {
public:
    /// Each define is "NAME" or "NAME value".
    explicit Program(std::string_view name, const std::vector<std::string>& defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    /// -1, which `glUniform*` ignores, for one that the shader does not use.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

// Triangles. Every draw goes through these two, which count it.
void DrawArrays(int firstVertex, int vertexCount, int instances = 1);
/// From the bound index buffer, of 32-bit indices.
void DrawElements(int firstIndex, int indexCount, int instances = 1);

/// The number of draws since the last call.
int TakeDrawCalls();

} // namespace Engine::Gl
