#pragma once

#include "data/difficulty/difficulty_level.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Announces the lowest open difficulty that has not been announced yet; another one waits for the next visit.
class DifficulyUnlockedPanel final : public UI::AnimatedPopup {
public:
    static constexpr std::string_view unlockableDiffPanel = "difficultyPanelUnlock_";

    struct DifficultyUnlock {
        DifficultyLevel difficulty;
        std::string key;
    };

    Ref<LocalizedText> modeLocalizedText;
    Ref<RichText> modeText;
    std::vector<DifficultyUnlock> difficultiesUnlock; ///< one for each difficulty but Easy
    Signal<DifficultyLevel> onAnnounced;

private:
    bool ShouldOpen() override;
    void Enter() override;

    static std::string KeyOf(DifficultyLevel difficulty);

    std::vector<DifficultyLevel> unlocked;
};

} // namespace Morvale::Halcyn::Menus
