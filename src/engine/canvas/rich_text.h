#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_format.h"

namespace Engine {

struct TextLayout;

/// UTF-8 text in a rectangle. It obeys `<color=#RRGGBB[AA]>`, `<s>` and `<b>` with their closing tags, and
/// `<sprite name="coin">` or `<sprite=coin>`, which keeps its own colours unless `tint=1` or `color=#RRGGBB` follows.
/// Anything else is shown as written. The fields of `TextFormat` are its own: `label.fontSize = 32`.
/// Nothing is laid out until it is drawn or measured, so setting the text in every frame is cheap.
class RichText final : public Graphic, public TextFormat {
public:
    explicit RichText(std::string text = {}, float fontSize = 20, Color color = Colors::white);
    RichText(std::string text, const TextFormat& format, Color color = Colors::white);
    ~RichText() override;

    RichText& Align(Vec2 anchor);
    RichText& Bold();
    RichText& SingleLine();
    RichText& Literal();
    RichText& AutoSize(float smallest);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// Without its tags.
    std::string PlainText();

    // These lay the text out at once, in the rectangle as it is now.

    /// `fontSize`, or what automatic sizing made of it.
    float FittedFontSize();
    /// The room that the letters take.
    Vec2 TextSize();
    int LineCount();
    /// It runs over its rectangle, or was cut off.
    bool Overflows();
    /// For a single line: how far from its start each character begins, and last where it ends.
    std::vector<float> CaretOffsets();

    FontMaterial material;

    void Draw(Painter& painter) override;
    /// At `fontSize`: the width without wrapping, the height at the present width.
    float Measure(Orientation side) override;

private:
    struct Cache;
    Cache& Parsed();
    const TextLayout& Layout();

    std::string text;
    std::unique_ptr<Cache> cache;
};

} // namespace Engine
