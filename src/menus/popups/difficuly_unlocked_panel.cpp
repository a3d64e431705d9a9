/*
 * Lists the difficulties that the player's level has opened but the profile has not marked as
 * announced, then shows and marks the first, so Enter may run only after ShouldOpen has returned
 * true.
 */
#include "menus/popups/difficuly_unlocked_panel.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/canvas/rich_text.h"
#include "framework/localization/localized_text.h"

namespace Morvale::Halcyn::Menus {

std::string DifficulyUnlockedPanel::KeyOf(DifficultyLevel difficulty) {
    return fmt::format("{}{}", unlockableDiffPanel, NameOf(difficulty));
}

bool DifficulyUnlockedPanel::ShouldOpen() {
    const GlobalStats& profile = AllStats::Global();
    unlocked.clear();
    // The first level is skipped, so it is never announced.
    for (const DifficultyLevel difficulty : allDifficultyLevels | std::views::drop(1))
        if (!profile.playerLevel.Locked(difficulty) && !profile.UnlockedThings.IsUnlocked(KeyOf(difficulty)))
            unlocked.push_back(difficulty);
    return !unlocked.empty();
}

void DifficulyUnlockedPanel::Enter() {
    AnimatedPopup::Enter();
    const DifficultyLevel announced = unlocked.front();
    for (const DifficultyUnlock& entry : difficultiesUnlock)
        if (entry.difficulty == announced)
            modeLocalizedText->UpdateKey(entry.key);
    modeText->color = Difficulty::GetColor(announced);
    // Once marked, it drops out of the next check, which then finds the following one.
    AllStats::Global().UnlockedThings.Unlock(KeyOf(announced));
    onAnnounced(announced);
}

} // namespace Morvale::Halcyn::Menus
