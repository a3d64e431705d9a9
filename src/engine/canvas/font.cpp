/*
 * Reads one FreeType face per weight and hands out character metrics in font sizes and glyph
 * outlines in pixels. GlyphOf caches by character and loads unscaled, so its advances do not
 * depend on the pixel size that OutlineOf last set on the same face. Both load into the face's
 * single glyph slot, so a result has to be taken out before the next load.
 */
#include "engine/canvas/font.h"

#include "engine/assets/asset_node.h"
#include "engine/scene/global.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <utility>

namespace Engine {

namespace {

/// Where the package fonts-play puts its files.
constexpr const char* fontFolder = "/usr/share/fonts/truetype/play/";

struct Typeface {
    Font regular{"Play-Regular.ttf"};
    Font bold{"Play-Bold.ttf"};
};

FT_Face OpenFace(const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(FreeTypeLibrary(), path.c_str(), 0, &face) != 0)
        throw AssetError(path + ": cannot read the font (the package fonts-play has it)");
    return face;
}

/// For the spaces that French typography uses and the font lacks.
char32_t StandIn(char32_t character) {
    const bool blank = character == U'\t' || character == U'\u00a0' || character == U'\u2009' || character == U'\u202f';
    return blank ? U' ' : U'?';
}

} // namespace

Font& Font::Get(bool bold) {
    auto& typeface = Global<Typeface>();
    return bold ? typeface.bold : typeface.regular;
}

Font::Font(const std::string& fileName) : face(OpenFace(fontFolder + fileName), FT_Done_Face) {
    const float unitsPerEm = face->units_per_EM;
    // FreeType's descender is negative below the baseline: 900 and -250 at 1000 units per em give
    // 1.15.
    lineHeight = static_cast<float>(face->ascender - face->descender) / unitsPerEm;
    FT_Load_Char(face.get(), 'H', FT_LOAD_NO_SCALE);
    capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / unitsPerEm;
}

Font::Glyph Font::GlyphOf(char32_t character) {
    // The entry is made before the lookup, so a glyph that fails to load is remembered too, with
    // an advance of 0.
    const auto [entry, added] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (added) {
        glyph.index = FT_Get_Char_Index(face.get(), character);
        // Index 0 is FreeType's mark for a character that the face lacks.
        if (glyph.index == 0)
            glyph.index = FT_Get_Char_Index(face.get(), StandIn(character));
        if (FT_Load_Glyph(face.get(), glyph.index, FT_LOAD_NO_SCALE) == 0)
            glyph.advance = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    }
    return glyph;
}

Outline Font::OutlineOf(unsigned glyphIndex, float pixelSize) {
    constexpr float stepsPerPoint = 64;
    constexpr int pointsPerInch = 72;
    // At 72 points per inch a point is a pixel, and FreeType counts in 64ths: 16.5 pixels are
    // passed as 1056.
    if (std::exchange(currentPixelSize, pixelSize) != pixelSize)
        FT_Set_Char_Size(face.get(), 0, std::lround(pixelSize * stepsPerPoint), pointsPerInch, pointsPerInch);
    if (FT_Load_Glyph(face.get(), glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};
    return Outline(face->glyph->outline);
}

} // namespace Engine
