#pragma once

#include "data/difficulty/difficulty_level.h"
#include "menus/states/menu_state.h"

namespace Morvale::Halcyn::Menus {

/// The home screen. A locked difficulty shows how far its unlock is, and a newly opened one celebrates once.
class MainMenu final : public MenuState {
public:
    static constexpr std::string_view unlockableName = "difficultyMenu_";

    MainMenu();

    Ref<Animator> difficultyLevelUnlockAnimator; ///< enabled only while it plays
    Ref<Object> centerUnlocked, centerLocked;
    Vec2 lockedBadgeImageNormalPosition{0};
    Ref<LocalizedText> lockedProgressText; ///< {0} missing levels, {1} a colour, {2} the difficulty to earn them in
    Ref<Image> lockedProgressBar;
    std::string lockedProgressSingularKey, lockedProgressPluralKey;
    std::array<std::string, allDifficultyLevels.size()> difficultyLevelsKeys;
    Ref<LayoutRect> lockedBadgeImage, unlockedBadgeImage; ///< under the same anchors
    float badgeImageAnimationTime = 0.45f;                ///< seconds

    /// The key of `UnlockedThings` which records that the difficulty's unlock has been shown.
    static std::string UnlockKey(DifficultyLevel difficulty);

    void OnRefreshMainMenu();
    void OnClickLeaderBoard();
    void OnClickPlayerPanel();
    void OpenDebugPanel() { Open("OpenDebugPanel"); }

    // For the unlock animation to call.
    void MoveLockedBadgeImageToUnlockPosition();
    void StopMovingLockImage() { animatingBadgeImage = false; }
    void OnAnimationEnd();

    void OnLateFrame() override;

private:
    MenuContext GetFTUEContext() const override { return MenuContext::MainMenu; }
    void OnStateEnter() override;
    void OnStatePause() override;
    void OnStateResume() override;

    void SetUpLockedScreen();
    void UpdateLockedProgressText(int remaining);
    void PlayUnlockAnimation();

    Vec2 lockedBadgeImageOriginPosition{0};
    bool animatingBadgeImage = false;
    float badgeImageAnimationTimer = 0;
    int oldPlayerLevel = std::numeric_limits<int>::min();
};

} // namespace Morvale::Halcyn::Menus
