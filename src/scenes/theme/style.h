#pragma once

#include "data/difficulty/difficulty_level.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text_format.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace Palette {
inline constexpr Color night = Color::Hex(0x04070f);   ///< behind everything; scrims and fades
inline constexpr Color ink = Color::Hex(0x0a1124);     ///< panels, and text on a bright fill
inline constexpr Color surface = Color::Hex(0x14254a); ///< what stands on a panel
inline constexpr Color line = Color::Hex(0x2c4878);
inline constexpr Color steel = Color::Hex(0x5b9bd5); ///< the border of a plain control
inline constexpr Color text = Color::Hex(0xeaf4ff);
inline constexpr Color muted = Color::Hex(0x93a9cf);
inline constexpr Color disabled = Color::Hex(0x56648a);
inline constexpr Color accent = Color::Hex(0x35e0ff); ///< the main action: one on a screen
inline constexpr Color positive = Color::Hex(0x3de8a0);
inline constexpr Color danger = Color::Hex(0xff5468);
inline constexpr Color gold = Color::Hex(0xffc94d);
inline constexpr Color soft = gold;
inline constexpr Color hard = Color::Hex(0x42d0ff);
inline constexpr Color energy = Color::Hex(0xb8f542);
inline constexpr Color advert = Color::Hex(0xff8ad8);

constexpr Color Of(DifficultyIndex difficulty) {
    constexpr std::array hues{Color::Hex(0x2ee6a8), Color::Hex(0x3fa9ff), Color::Hex(0xb565ff), Color::Hex(0xff3d6e)};
    return hues.at(difficulty.value);
}
} // namespace Palette

/// Gaps and paddings, in canvas units: 1280x720 of them always fit the screen.
namespace Space {
inline constexpr float xs = 4, s = 8, m = 16, l = 24, xl = 40;
inline constexpr float screen = 24; ///< between the screen's edge and anything on it
} // namespace Space

namespace Size {
inline constexpr float icon = 28;
inline constexpr float control = 44; ///< the height of a field, a switch, a small button, a top bar's item
inline constexpr Vec2 field{240, control};
inline constexpr Vec2 button{280, 54};
inline constexpr Vec2 smallButton{160, control};
inline constexpr Vec2 tile{132, 104};
inline constexpr float topBar = control + 2 * Space::m; ///< keep it free on a screen with a header or the currencies
inline constexpr float tallestPanel = 620;              ///< a modal one that clears the top bar
} // namespace Size

/// The sort orders of the canvases.
enum class Layer {
    Controls = 0,
    Hud = 10,
    Screen = 20,
    Panels = 30,
    Currencies = 40,
    Hints = 50,
    Fade = 60,
    Loading = 70,
    Dialogs = 80,
    Advert = 85,
    Debug = 90,
};

/// A step of the type scale, with variations: `Type::heading.In(Palette::gold).Left()`.
struct TextStyle {
    float size;
    Color color;
    bool bold;
    float letterSpacing; ///< in font sizes
    bool wrap;           ///< else it stays on one line; either way it shrinks when it must
    Vec2 align = Anchor::center;
    bool glow = false;
    bool outline = false;

    constexpr TextStyle In(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Aligned(Vec2 value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Left() const { return Aligned(Anchor::left); }
    constexpr TextStyle Right() const { return Aligned(Anchor::right); }
    constexpr TextStyle Bold() const { return With(&TextStyle::bold, true); }
    constexpr TextStyle Wrapped(bool value = true) const { return With(&TextStyle::wrap, value); }
    /// A halo of its own colour.
    constexpr TextStyle Glowing() const { return With(&TextStyle::glow, true); }
    /// A dark edge, for text straight over the 3-D picture.
    constexpr TextStyle Outlined() const { return With(&TextStyle::outline, true); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle varied = *this;
        varied.*field = value;
        return varied;
    }
};

/// Titles, buttons and overlines are written in capitals in the tables.
namespace Type {
inline constexpr float smallest = 14;
inline constexpr TextStyle display{64, Palette::text, true, 0.04f, false};
inline constexpr TextStyle title{36, Palette::text, true, 0.08f, false};
inline constexpr TextStyle heading{26, Palette::text, true, 0.04f, false};
inline constexpr TextStyle button{21, Palette::text, true, 0.06f, false};
inline constexpr TextStyle number{22, Palette::text, true, 0.01f, false};
inline constexpr TextStyle body{20, Palette::text, false, 0, true};
inline constexpr TextStyle caption{16, Palette::muted, false, 0.01f, true};
inline constexpr TextStyle overline{15, Palette::muted, true, 0.14f, false};
} // namespace Type

/// Nine-sliced, with two cut corners, unless they say otherwise.
namespace Shape {
// White, to be tinted.
inline constexpr std::string_view solid = "shape_solid", outline = "shape_outline", boldOutline = "shape_outline_bold";
inline constexpr std::string_view button = "shape_button"; ///< a bright border around a dark fill
inline constexpr std::string_view chip = "shape_chip";     ///< small cuts, for bars and tags
// In their own colours.
inline constexpr std::string_view glass = "shape_glass"; ///< stands on the 3-D picture
inline constexpr std::string_view card = "shape_card";   ///< stands on a panel
inline constexpr std::string_view well = "shape_well";   ///< sunk into a panel
// White, and not sliced.
inline constexpr std::string_view hexagon = "shape_hexagon", hexagonOutline = "shape_hexagon_outline";
inline constexpr std::string_view disc = "shape_disc", ring = "shape_ring";
inline constexpr std::string_view glow = "shape_glow";            ///< a round halo
inline constexpr std::string_view fadeUp = "shape_fade_up";       ///< opaque at the bottom
inline constexpr std::string_view fadeRight = "shape_fade_right"; ///< opaque at the left
inline constexpr std::string_view streak = "shape_streak";        ///< clear at both ends
} // namespace Shape

/// One of the white icons of assets/sprites/icons.json, by its name without "icon_". Inside a text, `<sprite=soft>`,
/// `<sprite=hard>` and `<sprite=energy>` have their own colours, and `<sprite=icon_lock tint=1>` takes the text's.
Sprite IconSprite(std::string_view icon);
/// A currency's colour for its icon, else the text's.
Color IconColor(std::string_view icon);
Sprite BadgeSprite(DifficultyIndex tier);

} // namespace Morvale::Halcyn::Scenes::Theme
