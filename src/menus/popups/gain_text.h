/*
 * Writes a gain as a plus sign, a space and the amount: 250 gives "+ 250".
 */
#pragma once

#include "engine/canvas/rich_text.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Menus {

inline void ShowGain(RichText& text, long long amount) {
    text.SetText(fmt::format("+ {}", amount));
}

} // namespace Morvale::Halcyn::Menus
