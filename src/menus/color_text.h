#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Menus {

/// "#RRGGBB", or "#RRGGBBAA", as a rich text's colour tag takes it.
inline std::string ColorText(Color color, bool withAlpha) {
    std::string text = "#";
    const auto append = [&text](float channel) { text += fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 0xff)); };
    for (const float channel : {color.r, color.g, color.b})
        append(channel);
    if (withAlpha)
        append(color.a);
    return text;
}

} // namespace Morvale::Halcyn::Menus
