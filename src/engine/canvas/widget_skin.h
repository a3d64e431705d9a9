#pragma once

#include "engine/canvas/sprite.h"
#include "engine/math/color.h"

namespace Engine {

/// The look of the standard widgets. Sprites are drawn white and get these colours; a missing one is a plain rectangle.
struct WidgetSkin {
    Sprite frame; ///< nine-sliced: buttons, boxes, fields and lists
    Sprite track; ///< nine-sliced: a slider's groove and fill, a scroll bar
    Sprite knob;  ///< a slider's and a joystick's handle
    Sprite ring;  ///< a joystick's base
    Sprite check;
    Sprite arrow; ///< pointing down
    Color surface = Color::Hex(0x26324a);
    Color list = Color::Hex(0x2f3e5c); ///< behind an open drop-down
    Color accent = Color::Hex(0x42d0ff);
    Color content = Colors::white;
    float fontSize = 20;
};

} // namespace Engine
