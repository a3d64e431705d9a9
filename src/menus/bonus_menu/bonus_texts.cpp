/*
 * Gives the cards, the description panel and the lock emblem one reading of a bonus's level, and
 * the first two one way to write seconds.
 */
#include "menus/bonus_menu/bonus_texts.h"

#include "data/all_stats.h"
#include "framework/localization/localized_text.h"
#include "game/bonuses/bonus_values.h"
#include "menus/color_text.h"

namespace Morvale::Halcyn::Menus {

using Game::BonusValues;

int LevelOf(BonusType type) {
    // With `nbUpgrade` at 5, a saved 7 counts as 5, which leaves six unlocked levels, 0 to 5.
    return std::clamp(BonusValues::Data()[type].SavedLevel(), BonusDictionary::defaultLockedBonusValue,
                      BonusValues::Data().nbUpgrade);
}

bool AtHighestLevel(BonusType type) {
    return LevelOf(type) == BonusValues::Data().nbUpgrade;
}

void ShowSeconds(LocalizedText& text, BonusType type, float seconds) {
    text.UpdateKey("BONUS_MENU_X_SECONDS_COLORED",
                   {ValueText(seconds), ColorText(BonusValues::UIData()[type].fontColor, true)});
}

} // namespace Morvale::Halcyn::Menus
