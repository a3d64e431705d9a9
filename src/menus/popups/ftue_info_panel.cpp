/*
 * Explains each screen once while the first-time sequence lasts, with one profile key, built from
 * the current screen, both to check the visit and to mark it.
 */
#include "menus/popups/ftue_info_panel.h"

#include "data/all_stats.h"
#include "framework/localization/localized_text.h"

namespace Morvale::Halcyn::Menus {

std::string FTUEInfoPanel::ContextKey() {
    constexpr std::array names{"MainMenu", "Garage", "Bonus"};
    // The screen's number is the index, so the names must keep the enum's order; a value past the
    // third throws.
    return fmt::format("{}{}", unlockablePrefix, names.at(static_cast<std::size_t>(CurrentContext())));
}

bool FTUEInfoPanel::ShouldOpen() {
    const GlobalStats& profile = AllStats::Global();
    return !profile.FTUE.ended() && !profile.UnlockedThings.IsUnlocked(ContextKey());
}

void FTUEInfoPanel::Enter() {
    AllStats::Global().UnlockedThings.Unlock(ContextKey());
    for (const MenuContextData& entry : menuData) {
        const bool current = entry.menu == CurrentContext();
        if (current)
            titleText->UpdateKey(entry.titleKey);
        for (const auto& object : entry.objectsToActivate)
            object->SetActive(current);
    }
}

} // namespace Morvale::Halcyn::Menus
