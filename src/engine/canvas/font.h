#pragma once

#include "engine/canvas/outline.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace Engine {

/// One weight of the interface's typeface. Lengths are in font sizes.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    static Font& Get(bool bold);
    /// A missing file is an `AssetError`.
    explicit Font(const std::string& fileName);

    /// A character that the font lacks gets the question mark.
    Glyph GlyphOf(char32_t character);
    float LineHeight() const { return lineHeight; }
    float CapHeight() const { return capHeight; }

    /// In pixels from the pen, fitted to the rows of pixels but not to the columns.
    Outline OutlineOf(unsigned glyphIndex, float pixelSize);

private:
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face;
    std::unordered_map<char32_t, Glyph> glyphs;
    float lineHeight = 0;
    float capHeight = 0;
    float currentPixelSize = 0;
};

} // namespace Engine
