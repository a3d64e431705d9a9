#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Colour already multiplied by its alpha.
using Pixel = glm::vec<4, std::uint8_t>;

/// Rows go from the bottom up.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(IVec2 size) : size(size), pixels(static_cast<std::size_t>(size.x * size.y), Pixel(0)) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }

    IVec2 size{0};
    std::vector<Pixel> pixels;
};

} // namespace Engine
