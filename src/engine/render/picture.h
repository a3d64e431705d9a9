#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Pixels read back from a drawn image.
struct Picture {
    static constexpr int channels = 4;

    IVec2 size{0};
    std::vector<std::uint8_t> pixels; ///< RGBA, the top row first

    /// From the top left.
    Color At(int x, int y) const;
    std::string ToPng() const;
};

} // namespace Engine
