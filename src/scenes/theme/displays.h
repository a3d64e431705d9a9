#pragma once

#include "scenes/theme/layout.h"
#include "ui/displays/currency_display.h"
#include "ui/displays/level_display.h"

namespace Morvale::Halcyn::Scenes::Theme {

/// The three counters at the top right, above the panels, with the buttons "AddSoft", "AddHard" and "AddEnergy".
UI::CurrencyDisplay& CurrencyBar(Scene& scene);
/// The same, hidden until `UI::InGameCurrenciesActivator::Show`.
UI::CurrencyDisplay& InGameCurrencyBar(Scene& scene);

struct Badge {
    LayoutRect& root;
    UI::LevelBadgeDisplay& badge;
    RichText& number;
    UI::LevelDisplay& level; ///< writes the total level into `number`; disable it to show another
};
Badge LevelBadge(Object& parent, float size = 72);

/// The game's name, about a quarter as high as it is wide.
LayoutRect& Logo(Object& parent, float width = 480);
LayoutRect& Spinner(Object& parent, float size = 48);

} // namespace Morvale::Halcyn::Scenes::Theme
