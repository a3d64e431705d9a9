/*
 * Creates textures and shader programs, and counts draws. A `Program` joins its defines and its
 * file, with includes pasted in, into one body that `AttachStage` compiles once for each stage.
 * Complaints are collected and thrown after linking has failed. Both draw functions add to one
 * global `DrawCounter`, which `TakeDrawCalls` empties.
 */
#include "engine/render/gl/gl.h"

#include "engine/assets/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace Engine::Gl {
namespace {

struct DrawCounter {
    int count = 0;
};

GLenum Layout(Texture::Format format) {
    return format == Texture::Format::R8 ? GL_RED : GL_RGBA;
}

// Calls itself for each include, so files must not include each other in a circle. Names start at
// the shaders folder, even inside an included file.
std::string ReadWithIncludes(const std::string& fileName) {
    constexpr std::string_view directive = "#include \"";
    std::istringstream lines(Assets::Text("shaders/" + fileName));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        // Only a directive at the very start of a line is seen. For `#include "fog.glsl"` the name
        // starts at 10 and the last quote is at 18, which leaves 8 characters.
        if (line.starts_with(directive))
            line = ReadWithIncludes(line.substr(directive.size(), line.rfind('"') - directive.size()));
        source += line + '\n';
    }
    return source;
}

/// The driver's complaint about a shader or a program, on one line.
std::string Complaint(GLuint id, void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    char text[1024] = {};
    readLog(id, sizeof text, nullptr, text);
    std::string complaint = text;
    std::replace(complaint.begin(), complaint.end(), '\n', ' ');
    return complaint;
}

/// Empty when it compiled.
std::string AttachStage(GLuint program, GLenum stage, const std::string& body) {
    // The version must be the first line of a GLSL ES source, so the caller's defines can only
    // follow it.
    const std::string source = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}",
                                           stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    const std::string complaint = compiled ? "" : Complaint(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // This only marks the shader; OpenGL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return complaint;
}

} // namespace

Texture::Texture(IVec2 size, Format format, const void* pixels, Wrap wrap) : size(size), format(format) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // Fixes size and format for good; `Upload` can only replace pixels inside.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::R8 ? GL_R8 : GL_RGBA8, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (pixels)
        Upload({0, 0}, size, pixels);
}

void Texture::Upload(IVec2 corner, IVec2 extent, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // OpenGL's default alignment of 4 would take 8 bytes for each row of an R8 image 5 wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, Layout(format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, Id());
}

Program::Program(std::string_view name, const std::vector<std::string>& defines) {
    std::string body;
    for (const std::string& define : defines)
        body += "#define " + define + '\n';
    body += ReadWithIncludes(std::string(name) + ".glsl");

    id = glCreateProgram();
    std::string complaint = AttachStage(id, GL_VERTEX_SHADER, body);
    complaint += AttachStage(id, GL_FRAGMENT_SHADER, body);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one check covers both. The link
    // log is used only when neither stage complained.
    if (linked)
        return;
    if (complaint.empty())
        complaint = Complaint(id, glGetProgramInfoLog);
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(id);
    throw AssetError(fmt::format("shaders/{}.glsl: {}", name, complaint));
}

Program::~Program() {
    glDeleteProgram(id);
}

void DrawArrays(int firstVertex, int vertexCount, int instances) {
    // One call counts once, however many instances it draws.
    ++Global<DrawCounter>().count;
    glDrawArraysInstanced(GL_TRIANGLES, firstVertex, vertexCount, instances);
}

void DrawElements(int firstIndex, int indexCount, int instances) {
    ++Global<DrawCounter>().count;
    // With an index buffer bound, the pointer is an offset in bytes: first index 6 gives 24.
    const auto offset = static_cast<std::size_t>(firstIndex) * sizeof(GLuint);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset),
                            instances);
}

int TakeDrawCalls() {
    // Reading resets the count, so two callers would each get only a part.
    return std::exchange(Global<DrawCounter>().count, 0);
}

} // namespace Engine::Gl
