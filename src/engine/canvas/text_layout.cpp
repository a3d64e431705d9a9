#include "engine/canvas/text_layout.h"

#include "engine/canvas/font.h"
#include "engine/math/scalar.h"

namespace Engine {

namespace {

constexpr float slack = 0.02f;   ///< canvas units by which a text may exceed its box, against rounding errors
constexpr float sizeStep = 0.5f; ///< of automatic sizing

using Letters = std::span<const Letter>;

/// Widths and heights are in font sizes.
struct Lines {
    std::vector<Letters> lines;
    float width = 0;
    bool splitsWord = false;
};

float WidthOf(Letters letters) {
    float width = 0;
    for (const Letter& letter : letters)
        width += letter.advance;
    return width;
}

float HeightOf(std::size_t lineCount, const TextFormat& format) {
    return lineCount == 0
               ? 0
               : Font::Get(false).LineHeight() * (1 + static_cast<float>(lineCount - 1) * format.lineSpacing);
}

Letters WithoutLastSpaces(Letters letters) {
    while (!letters.empty() && letters.back().character == U' ')
        letters = letters.first(letters.size() - 1);
    return letters;
}

Lines BreakLines(Letters letters, const TextFormat& format, float boxWidth, float fontSize) {
    const float room = format.wrap && boxWidth > 0 ? (boxWidth + slack) / fontSize : std::numeric_limits<float>::max();
    Lines result;
    std::size_t begin = 0, wordStart = 0;
    float width = 0;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        if (letter.character == U'\n') {
            result.lines.push_back(letters.subspan(begin, index - begin));
            begin = index + 1;
            width = 0;
            continue;
        }
        while (letter.character != U' ' && index > begin && width + letter.advance > room) {
            result.splitsWord |= wordStart <= begin;
            const std::size_t end = wordStart > begin ? wordStart : index;
            result.lines.push_back(WithoutLastSpaces(letters.subspan(begin, end - begin)));
            begin = end;
            width = WidthOf(letters.subspan(begin, index - begin));
        }
        width += letter.advance;
        const bool hyphenInWord = letter.character == U'-' && index > begin && letters[index - 1].character != U' ';
        if (letter.character == U' ' || hyphenInWord)
            wordStart = index + 1;
    }
    if (!letters.empty())
        result.lines.push_back(letters.subspan(begin));
    for (const Letters line : result.lines)
        result.width = std::max(result.width, WidthOf(line));
    return result;
}

Vec2 SizeOf(const Lines& lines, const TextFormat& format, float fontSize) {
    return Vec2(lines.width, HeightOf(lines.lines.size(), format)) * fontSize;
}

bool Fits(Vec2 size, Vec2 box) {
    return size.x <= box.x + 2 * slack && size.y <= box.y + slack;
}

float ChooseFontSize(Letters letters, const TextFormat& format, Vec2 box) {
    const auto fitsAt = [&](float fontSize) {
        const Lines lines = BreakLines(letters, format, box.x, fontSize);
        return !lines.splitsWord && Fits(SizeOf(lines, format, fontSize), box);
    };
    if (format.minFontSize <= 0 || format.minFontSize >= format.fontSize || fitsAt(format.fontSize))
        return format.fontSize;

    const auto sizeAt = [&](int step) { return format.minFontSize + static_cast<float>(step) * sizeStep; };
    int fitting = 0, tooLarge = CeilToInt((format.fontSize - format.minFontSize) / sizeStep);
    while (tooLarge - fitting > 1) {
        const int middle = fitting + (tooLarge - fitting) / 2;
        (fitsAt(sizeAt(middle)) ? fitting : tooLarge) = middle;
    }
    return sizeAt(fitting);
}

/// Ends the line with "…", dropping letters until that fits in `room` font sizes.
void Abbreviate(std::vector<Letter>& line, const TextFormat& format, float room) {
    const Letter dots = MakeLetter(U'…', line.empty() || line.back().sprite ? Letter{} : line.back(), format);
    float width = WidthOf(line) + dots.advance;
    while (!line.empty() && (width > room || line.back().character == U' ')) {
        width -= line.back().advance;
        line.pop_back();
    }
    line.push_back(dots);
}

} // namespace

Vec2 TextLayout::Measure(Letters letters, const TextFormat& format, float width) {
    return SizeOf(BreakLines(letters, format, width, format.fontSize), format, format.fontSize);
}

TextLayout TextLayout::Make(Letters letters, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    const float fontSize = layout.fontSize = ChooseFontSize(letters, format, box);
    if (fontSize <= 0)
        return layout;
    const Lines broken = BreakLines(letters, format, box.x, fontSize);
    layout.overflows = !Fits(SizeOf(broken, format, fontSize), box);

    std::size_t shown = broken.lines.size();
    while (format.ellipsis && shown > 1 && HeightOf(shown, format) * fontSize > box.y + slack)
        --shown;
    layout.lineCount = static_cast<int>(shown);
    layout.size.y = HeightOf(shown, format) * fontSize;

    // The capitals stand in the middle of their line.
    const Font& font = Font::Get(false);
    float baseline =
        (layout.size.y - box.y) * (1 - format.align.y) - (font.LineHeight() + font.CapHeight()) / 2 * fontSize;
    std::vector<Letter> line;
    for (std::size_t index = 0; index < shown; ++index) {
        line.assign(broken.lines[index].begin(), broken.lines[index].end());
        const float room = (box.x + 2 * slack) / fontSize;
        if (format.ellipsis && (WidthOf(line) > room || (index + 1 == shown && shown < broken.lines.size())))
            Abbreviate(line, format, room);

        const float width = WidthOf(line) * fontSize;
        layout.size.x = std::max(layout.size.x, width);
        float x = (box.x - width) * format.align.x;
        for (const Letter& letter : line) {
            layout.letters.push_back({letter, {x, baseline}});
            x += letter.advance * fontSize;
        }
        baseline -= font.LineHeight() * format.lineSpacing * fontSize;
    }
    return layout;
}

} // namespace Engine
