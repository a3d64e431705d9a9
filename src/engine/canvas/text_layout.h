#pragma once

#include "engine/canvas/markup.h"

#include <span>

namespace Engine {

/// Letters set in a box, in canvas units.
struct TextLayout {
    struct Placed {
        Letter letter;
        Vec2 pen; ///< on the baseline, from the box's top left, y up
    };

    /// Wraps, sizes, cuts and aligns as the format says.
    static TextLayout Make(std::span<const Letter> letters, const TextFormat& format, Vec2 box);
    /// The room that the letters take at the format's full size in a box of that width.
    static Vec2 Measure(std::span<const Letter> letters, const TextFormat& format, float width);

    std::vector<Placed> letters;
    float fontSize = 0;
    Vec2 size{0};
    int lineCount = 0;
    bool overflows = false;
};

} // namespace Engine
