#pragma once

#include "engine/render/gl/surface_pool.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace Engine {

/// Turns materials and textures into the state of the OpenGL context, and owns what that takes.
class Device {
public:
    /// The binding point of the shaders' "View" block.
    static constexpr GLuint viewBlock = 0;

    /// Sets the program, its properties and the blending. `mainTexture` stands in for the material's "_MainTex".
    void Use(const Material& material, int pass = 0, const Texture* mainTexture = nullptr);

    /// Binds it for drawing. What it held is undefined unless it alone held it.
    void DrawInto(RenderTexture& target);
    void DrawIntoScreen(IVec2 size);
    void BindFramebuffer(GLuint framebuffer, IVec2 size);

    /// Covers what is bound with the material in use.
    void Cover();

    void Blit(const RenderTexture* source, RenderTexture& destination, const Material& material, int pass);
    void Copy(const RenderTexture& source, RenderTexture& destination);

    Picture Read(const RenderTexture& source);
    Picture ReadScreen(IVec2 size);

    /// No graphics card: every pixel is shaded by the processor.
    bool IsSoftware() const;

    SurfacePool& Surfaces() { return surfaces; }

private:
    struct Shader {
        struct Uniform {
            std::string name;
            GLint location;
            GLenum type;
        };

        Shader(const Material::Technique& technique, int pass);

        Gl::Program program;
        std::vector<Uniform> uniforms;
    };

    const Shader& ShaderFor(const Material::Technique& technique, int pass);
    void Bind(const Texture* texture, int unit);
    void Stretch(const RenderTexture& source);
    static const Surface::Storage* StorageOf(const RenderTexture& texture);

    SurfacePool surfaces;
    std::map<std::pair<const Material::Technique*, int>, Shader> shaders;
    std::map<const Texture*, Gl::Texture> patterns;
    Gl::VertexArray noVertices;
    GLuint boundFramebuffer = 0;
    IVec2 boundSize{1};
};

} // namespace Engine
