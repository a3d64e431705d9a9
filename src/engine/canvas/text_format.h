#pragma once

#include "engine/canvas/rect.h"
#include "engine/math/color.h"

namespace Engine {

class AssetNode;

/// All that decides where a text's letters go.
struct TextFormat {
    float fontSize = 20;   ///< with automatic sizing, the largest size
    float minFontSize = 0; ///< above 0, the text shrinks as far as this to fit its rectangle
    Vec2 align = Anchor::center;
    bool bold = false;
    bool wrap = true;
    bool ellipsis = false;   ///< what still does not fit is cut off with "…" instead of running over
    bool literal = false;    ///< tags are shown, not obeyed: for whatever a player or a server wrote
    float letterSpacing = 0; ///< in font sizes
    float lineSpacing = 1;   ///< a factor

    bool operator==(const TextFormat&) const = default;
};

/// What is drawn behind a text's letters. Lengths are in font sizes; 0.06 is a fair outline and 0.3 a fair glow.
struct FontMaterial {
    float outlineWidth = 0;
    Color outlineColor = Colors::black;
    float glowRadius = 0;
    Color glowColor = Colors::white;
    float glowPower = 1; ///< the glow's strength, 0 to 1; cheap to animate, unlike the two lengths

    static FontMaterial Outline(Color color, float width = 0.06f) { return {width, color}; }
    static FontMaterial Glow(Color color, float radius = 0.3f) { return {0, Colors::black, radius, color}; }
    /// An object with any of the fields above.
    static FontMaterial Read(const AssetNode& node);
    bool operator==(const FontMaterial&) const = default;
};

} // namespace Engine
