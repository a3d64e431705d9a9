/*
 * Keeps the player's badge, level and name in step with the profile. The badge is redrawn on
 * activation, on its first frame and when a level is earned, while the level and name are written
 * in every frame. The table of badges is global and shared by all badge displays.
 */
#include "ui/displays/level_display.h"

#include "data/all_stats.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"

#include <map>

namespace Morvale::Halcyn::UI {

void LevelBadgeDisplay::OnFirstFrame() {
    UpdateImage();
    Subscribe(*this, Event::OnLevelEarned, [this] { UpdateImage(); });
}

void LevelBadgeDisplay::UpdateImage(bool forceUpdate, int forceLevel) {
    // A forced level needs no profile, so `ForceStyle(2)` works before the data are loaded. With
    // `ignoreActualLevel` set, later automatic updates stop here and leave the forced style in
    // place.
    if ((!forceUpdate && ignoreActualLevel) || (forceLevel < 0 && !AllStats::DataAreLoaded()))
        return;
    auto& levelledBadges = Global<std::map<int, LevelledBadgeSprite>>();
    if (levelledBadges.empty())
        for (const LevelledBadgeSprite& badge : sprites)
            levelledBadges.emplace(badge.level, badge);

    // Throws when the shared table has no entry for the level, so the first badge to fill it must
    // list every level in use.
    const auto& badge = levelledBadges.at(forceLevel >= 0 ? forceLevel : AllStats::Global().playerLevel.MaxLevelTier());
    GetObject().Get<Image>().sprite = badge.sprite;
    if (playerNameBackgroundImage)
        playerNameBackgroundImage->color = badge.color;
}

void LevelDisplay::OnFrame() {
    if (!AllStats::DataAreLoaded())
        return;
    const GlobalStats& stats = AllStats::Global();
    if (playerLevel)
        playerLevel->SetText(std::to_string(stats.playerLevel.Total()));
    if (playerName && !(renamePlayer && renamePlayer->OnRename))
        playerName->SetText(stats.PlayerName.Value());
}

} // namespace Morvale::Halcyn::UI
