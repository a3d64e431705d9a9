/*
 * Turns icon names and difficulty tiers into sprites and tints, without keeping any state.
 */
#include "scenes/theme/style.h"

namespace Morvale::Halcyn::Scenes::Theme {

Sprite IconSprite(std::string_view icon) {
    // "lock" gives "icon_lock"; an empty name gives a default sprite.
    return icon.empty() ? Sprite() : Sprite(fmt::format("icon_{}", icon));
}

Color IconColor(std::string_view icon) {
    constexpr std::pair<std::string_view, Color> currencies[]{
        {"soft", Palette::soft}, {"hard", Palette::hard}, {"energy", Palette::energy}, {"advert", Palette::advert}};
    for (const auto& [name, color] : currencies)
        if (name == icon)
            return color;
    return Palette::text;
}

Sprite BadgeSprite(DifficultyIndex tier) {
    // Same order of tiers as the hues in `Palette::Of`; `at` throws above 3.
    constexpr std::array names{"badge_easy", "badge_normal", "badge_hard", "badge_extreme"};
    return Sprite(names.at(tier.value));
}

} // namespace Morvale::Halcyn::Scenes::Theme
