/*
 * Puts materials and textures into OpenGL state, and moves images between render textures, the
 * screen and memory. A destination is bound first, and `BindFramebuffer` records it; `Use` depends
 * on that record for `targetSize` and to avoid reading the image being drawn, and a draw such as
 * `Cover` comes last. After a `Copy` render textures may share a surface, and reference counts
 * tell when drawing needs another one. Shaders and noise patterns are made at first use and kept.
 */
#include "engine/render/gl/device.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string> DefinesOf(const Material::Technique& technique, int pass) {
    std::vector<std::string> defines = technique.defines;
    defines.push_back("PASS " + std::to_string(pass));
    return defines;
}

void SetBlend(Blend blend) {
    // Blended passes leave the depth buffer as it is. The mask outlasts this call and also governs
    // depth clears.
    glDepthMask(blend == Blend::Opaque);
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

Vec4 ValueOf(const Material& material, std::string_view property) {
    const Color value = material.GetColor(property);
    return {value.r, value.g, value.b, value.a};
}

Picture ReadBound(IVec2 size) {
    const auto stride = static_cast<std::ptrdiff_t>(size.x) * Picture::channels;
    Picture picture{size, std::vector<std::uint8_t>(static_cast<std::size_t>(stride * size.y))};
    // RGBA rows are a multiple of 4 bytes, so OpenGL's default pack alignment adds no padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + y * stride; };
    // OpenGL delivers the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // Blending leaves anything in the alpha channel.
    for (std::size_t alpha = Picture::channels - 1; alpha < picture.pixels.size(); alpha += Picture::channels)
        picture.pixels[alpha] = 255;
    return picture;
}

} // namespace

Device::Shader::Shader(const Material::Technique& technique, int pass)
    : program(technique.shader, DefinesOf(technique, pass)) {
    if (const GLuint block = glGetUniformBlockIndex(program.Id(), "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program.Id(), block, viewBlock);

    GLint count = 0;
    glGetProgramiv(program.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Id(), static_cast<GLuint>(i), sizeof name, nullptr, &length, &type, name);
        // Members of a uniform block have no location, so they are left out here; those of "View"
        // come through `viewBlock`.
        if (const GLint location = program.Uniform(name); location >= 0)
            uniforms.push_back({name, location, type});
    }
}

const Device::Shader& Device::ShaderFor(const Material::Technique& technique, int pass) {
    // The key is the technique's address, so a technique must stay in place while the device
    // lives. The shader is compiled only if the key is new.
    return shaders.try_emplace({&technique, pass}, technique, pass).first->second;
}

void Device::Use(const Material& material, int pass, const Texture* mainTexture) {
    const Material::Technique& technique = *material.Batch().technique;
    const Shader& shader = ShaderFor(technique, pass);
    shader.program.Use();
    SetBlend(technique.passes.at(static_cast<std::size_t>(pass)));
    (technique.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    glFrontFace(GL_CW);

    int unit = 0;
    // Values are chosen by type, and each sampler takes the next texture unit. The two sizes are
    // matched by name; other uniforms keep what they hold.
    for (const auto& [name, location, type] : shader.uniforms) {
        if (type == GL_SAMPLER_2D) {
            Bind(mainTexture && name == Material::mainTexture ? mainTexture : material.GetTexture(name).get(), unit);
            glUniform1i(location, unit++);
        } else if (type == GL_FLOAT) {
            glUniform1f(location, material.GetFloat(name));
        } else if (type == GL_FLOAT_VEC4) {
            glUniform4fv(location, 1, &static_cast<const Vec4&>(ValueOf(material, name)).x);
        } else if (name == "sourceSize" && mainTexture) {
            glUniform2fv(location, 1, &static_cast<const Vec2&>(Vec2(mainTexture->Size())).x);
        } else if (name == "targetSize") {
            glUniform2f(location, static_cast<float>(boundSize.x), static_cast<float>(boundSize.y));
        }
    }
}

void Device::Bind(const Texture* texture, int unit) {
    // Comes first because creating a pattern below binds it to the active unit, which would
    // otherwise replace another sampler's texture.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (const auto* noise = dynamic_cast<const NoiseTexture*>(texture)) {
        patterns
            .try_emplace(noise, noise->Size(), Gl::Texture::Format::R8, noise->Pixels().data(),
                         Gl::Texture::Wrap::Repeat)
            .first->second.Bind(unit);
        return;
    }
    const auto* image = dynamic_cast<const RenderTexture*>(texture);
    const Surface::Storage* storage = image ? StorageOf(*image) : nullptr;
    // An image cannot be read while it is being drawn.
    const bool readable = storage && storage->framebuffer.Id() != boundFramebuffer;
    glBindTexture(GL_TEXTURE_2D, readable ? storage->color.Id() : 0);
}

const Surface::Storage* Device::StorageOf(const RenderTexture& texture) {
    return texture.surface ? texture.surface->storage.get() : nullptr;
}

void Device::DrawInto(RenderTexture& target) {
    constexpr long poolAndTarget = 2;
    // More than two owners means that another render texture shares these pixels. After a `Copy`
    // the pool, the source and the copy make 3, so the target takes a new surface and the other
    // keeps its image.
    if (!StorageOf(target) || target.surface.use_count() > poolAndTarget)
        target.surface = surfaces.Take(target.Size());
    BindFramebuffer(StorageOf(target)->framebuffer.Id(), target.Size());
}

void Device::DrawIntoScreen(IVec2 size) {
    BindFramebuffer(0, size);
}

void Device::BindFramebuffer(GLuint framebuffer, IVec2 size) {
    // `Bind` and `Use` rely on these two fields, so a framebuffer bound around this method leaves
    // them stale.
    boundFramebuffer = framebuffer;
    boundSize = size;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Device::Cover() {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices.Id());
    // The vertex array is empty: the vertex shader must place the three corners from the vertex
    // index alone.
    Gl::DrawArrays(0, 3);
}

void Device::Blit(const RenderTexture* source, RenderTexture& destination, const Material& material, int pass) {
    // A pass that blends needs what the destination shows, also while a copy shares those pixels.
    const RenderTexture before = destination;
    const bool blends = material.Batch().technique->passes.at(static_cast<std::size_t>(pass)) != Blend::Opaque;
    constexpr long poolTargetAndBefore = 3;
    // Exactly three owners means that nobody else needs the old pixels, so the pass can draw over
    // them in place. Otherwise `before` keeps the count above two, which makes `DrawInto` take
    // another surface, and a blending pass first gets the old image copied in.
    if (source != &destination && StorageOf(before) && before.surface.use_count() == poolTargetAndBefore) {
        BindFramebuffer(StorageOf(before)->framebuffer.Id(), before.Size());
    } else {
        DrawInto(destination);
        if (blends)
            Stretch(before);
    }
    // When the source is the destination, that now has a new surface, so the old image is read
    // through `before`.
    Use(material, pass, source == &destination ? &before : source);
    Cover();
}

void Device::Copy(const RenderTexture& source, RenderTexture& destination) {
    if (source.Size() == destination.Size()) {
        // No pixels move; the two part when one of them is next drawn into.
        destination.surface = source.surface;
        return;
    }
    DrawInto(destination);
    Stretch(source);
}

void Device::Stretch(const RenderTexture& source) {
    // The destination must be bound already.
    Use(*Material::Load("copy"), 0, &source);
    Cover();
}

Picture Device::Read(const RenderTexture& source) {
    const Surface::Storage* storage = StorageOf(source);
    if (!storage)
        return {};
    // The source stays bound afterwards, so bind a destination again before drawing.
    BindFramebuffer(storage->framebuffer.Id(), source.Size());
    return ReadBound(source.Size());
}

Picture Device::ReadScreen(IVec2 size) {
    DrawIntoScreen(size);
    return ReadBound(size);
}

bool Device::IsSoftware() const {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

} // namespace Engine
