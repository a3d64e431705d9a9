#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// An image that a material can read.
class Texture {
public:
    virtual ~Texture() = default;

    /// The tiling pattern that "textures/NAME.json" describes, made once for the running application.
    static std::shared_ptr<const Texture> Load(const std::string& name);

    /// In pixels, at least 1 by 1.
    IVec2 Size() const { return size; }

protected:
    explicit Texture(IVec2 size) : size(glm::max(size, IVec2(1))) {}

private:
    IVec2 size;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// One channel of smooth noise that tiles.
class NoiseTexture final : public Texture {
public:
    NoiseTexture(int side, int cells, int octaves, int seed);

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

private:
    std::vector<std::uint8_t> pixels;
};

struct Surface;

/// An off-screen colour image for a camera or a pass to fill. It takes its pixels from a pool when first drawn into and
/// gives them back when it ends, so a short-lived one allocates none, and one never drawn into costs nothing.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(IVec2 size) : Texture(size) {}

    static std::shared_ptr<RenderTexture> Make(IVec2 size) { return std::make_shared<RenderTexture>(size); }

private:
    friend class Device;

    std::shared_ptr<Surface> surface; ///< shared with its copies until one of them is drawn into
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace Engine
