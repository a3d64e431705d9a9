#include "engine/canvas/text_drawing.h"

#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/text_layout.h"
#include "engine/math/scalar.h"

namespace Engine {

namespace {

using Layer = GlyphKey::Layer;
constexpr int steps = GlyphKey::stepsPerPixel;

constexpr float smallText = 28;     ///< pixels; below it, sizes and pens are finer than whole pixels
constexpr float largestGlyph = 320; ///< pixels; beyond it, glyphs are stretched
constexpr float strikeHeight = 0.27f, strikeThickness = 0.07f; ///< in font sizes

class TextDrawer {
public:
    TextDrawer(Painter& painter, const TextLayout& layout, Vec2 topLeft, Color color)
        : painter(painter), layout(layout), topLeft(topLeft), color(color) {
        const float exact = layout.fontSize * painter.RasterScale();
        pixelSize = std::min(exact < smallText ? std::ceil(exact * 2 - 0.5f) / 2 : std::round(exact), largestGlyph);
        oneToOne = painter.Aligned() && exact <= largestGlyph;
        unitsPerPixel = oneToOne ? 1 / painter.RasterScale() : layout.fontSize / pixelSize;
    }

    bool Legible() const { return pixelSize >= 1; }

    /// `spread` is in font sizes. Without `layerColor`, each letter has its own.
    void Glyphs(Layer layer, float spread, std::optional<Color> layerColor) {
        const float spreadSteps = spread * pixelSize * (layer == Layer::Glow ? 1 : steps);
        GlyphKey key{.size = static_cast<std::uint16_t>(pixelSize * steps),
                     .spread = static_cast<std::uint8_t>(std::clamp(CeilToInt(spreadSteps), 0, UINT8_MAX)),
                     .layer = layer};
        for (const auto& [letter, place] : layout.letters) {
            Vec2 pen = topLeft + place;
            if (letter.sprite || letter.character == U' ' || !Near(pen))
                continue;
            key.glyph = static_cast<std::uint16_t>(letter.glyph);
            key.bold = letter.bold;
            key.shift = SnapPen(pen, layer != Layer::Glow && pixelSize < smallText);

            const Atlas::Region& region = painter.GetAtlas().GlyphRegion(key);
            const Vec2 corner = pen + region.bearing * unitsPerPixel;
            const Color own = ColorOf(letter);
            painter.Quad({corner, corner + region.texels.Size() * unitsPerPixel}, region.texels,
                         painter.Ink(layerColor ? layerColor->WithAlpha(layerColor->a * own.a) : own));
        }
    }

    void SpritesAndStrikes() {
        const float size = layout.fontSize;
        for (const auto& [letter, place] : layout.letters) {
            const Vec2 pen = topLeft + place;
            if (letter.sprite && Near(pen))
                InlineSprite(letter, pen);
            if (letter.struck) {
                const Vec2 from = painter.Snap(pen + Vec2(0, strikeHeight - strikeThickness / 2) * size);
                const float end = painter.Snap(pen + Vec2(letter.advance * size, 0)).x;
                const float thickness = std::max(std::round(strikeThickness * pixelSize), 1.0f) * unitsPerPixel;
                painter.PlainQuad({from, {end, from.y + thickness}}, painter.Ink(ColorOf(letter)));
            }
        }
    }

private:
    Color ColorOf(const Letter& letter) const {
        return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    }

    /// Spares the rasterising of letters that are scrolled out of view.
    bool Near(Vec2 pen) const { return painter.Reaches({pen - layout.fontSize, pen + 2 * layout.fontSize}); }

    /// Moves the pen to a corner of a pixel, and gives the steps by which the glyph must make up for that.
    std::uint8_t SnapPen(Vec2& pen, bool fine) const {
        if (!oneToOne)
            return 0;
        const Vec2 corner = painter.Snap(pen);
        const int shift = fine ? RoundToInt((pen.x - corner.x) / unitsPerPixel * steps) : 0;
        pen = corner - Vec2(shift < 0 ? unitsPerPixel : 0, 0);
        return static_cast<std::uint8_t>(shift < 0 ? shift + steps : shift);
    }

    void InlineSprite(const Letter& letter, Vec2 pen) {
        const Vec2 shape = letter.sprite.Size() / letter.sprite.Size().y * inlineSpriteHeight;
        const Vec2 pixels = glm::round(shape * pixelSize), extent = pixels * unitsPerPixel;
        const Vec2 center = pen + Vec2(letter.advance, Font::Get(false).CapHeight()) * layout.fontSize / 2.0f;
        const Vec2 corner = painter.Snap(center - extent / 2.0f);
        painter.Quad({corner, corner + extent}, painter.GetAtlas().SpriteRegion(*letter.sprite.Art(), pixels).texels,
                     painter.Ink(ColorOf(letter)));
    }

    Painter& painter;
    const TextLayout& layout;
    Vec2 topLeft;
    Color color;
    float pixelSize;
    float unitsPerPixel;
    bool oneToOne;
};

} // namespace

void DrawText(Painter& painter, const TextLayout& layout, Vec2 topLeft, Color color, const FontMaterial& material) {
    TextDrawer drawer(painter, layout, topLeft, color);
    if (!drawer.Legible())
        return;
    if (material.glowRadius > 0 && material.glowPower > 0)
        drawer.Glyphs(Layer::Glow, material.glowRadius,
                      material.glowColor.WithAlpha(material.glowColor.a * Clamp01(material.glowPower)));
    if (material.outlineWidth > 0)
        drawer.Glyphs(Layer::Outline, material.outlineWidth, material.outlineColor);
    drawer.Glyphs(Layer::Face, 0, std::nullopt);
    drawer.SpritesAndStrikes();
}

} // namespace Engine
