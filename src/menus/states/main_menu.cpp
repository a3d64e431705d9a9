/*
 * Shows the locked or the unlocked centre for the current difficulty, and plays an animation when
 * a difficulty is first seen unlocked. OnRefreshMainMenu makes the choice on entering, on the
 * refresh event and when the animation ends, and it leaves the screen alone while the animator is
 * enabled. The animation calls back to start and stop the badge's movement, which OnLateFrame
 * carries out in between.
 */
#include "menus/states/main_menu.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "framework/localization/localized_text.h"
#include "framework/utils/string_utils.h"
#include "menus/color_text.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

using Presentation::SoundEventType;
using Presentation::UI_SoundManager;

namespace {

int CurrentPlayerLevel() {
    return AllStats::Global().playerLevel[Difficulty::Current()];
}

// Needs a current difficulty that has one before it: for index 0 the position falls outside the
// array and at() throws.
DifficultyLevel PreviousDifficulty() {
    return allDifficultyLevels.at(DifficultyIndex(Difficulty::Current()).value - 1);
}

} // namespace

MainMenu::MainMenu() {
    DeclareTriggers({"OnClickLeaderBoard", "OnClickPlayerPanel", "OpenDebugPanel"});
}

std::string MainMenu::UnlockKey(DifficultyLevel difficulty) {
    return fmt::format("{}{}", unlockableName, NameOf(difficulty));
}

void MainMenu::OnStateEnter() {
    MenuState::OnStateEnter();
    RequestSubscription(Event::OnRefreshMainMenu, &MainMenu::OnRefreshMainMenu);
    OnRefreshMainMenu();
}

void MainMenu::OnStatePause() {
    MenuState::OnStatePause();
    oldPlayerLevel = CurrentPlayerLevel();
    difficultyLevelUnlockAnimator->speed = 0; // it would play unseen behind a popup
}

void MainMenu::OnStateResume() {
    MenuState::OnStateResume();
    difficultyLevelUnlockAnimator->speed = 1;
    // The level is that of the current difficulty. When it is the same as before the pause,
    // closing a panel does not start the popup chain again.
    if (CurrentPlayerLevel() != oldPlayerLevel)
        VisitPopupChain();
    if (auto& ftue = AllStats::Global().FTUE; ftue.firstChallengeComplete())
        ftue.NextStage();
}

void MainMenu::OnClickLeaderBoard() {
    Open("OnClickLeaderBoard");
    UI_SoundManager::PlaySound(SoundEventType::button_text);
}

void MainMenu::OnClickPlayerPanel() {
    Open("OnClickPlayerPanel");
    UI_SoundManager::PlaySound(SoundEventType::button_player);
}

void MainMenu::OnRefreshMainMenu() {
    // A refresh during the unlock animation would switch the centres under it. OnAnimationEnd
    // makes up for the skipped refresh.
    if (difficultyLevelUnlockAnimator->Enabled())
        return;
    const GlobalStats& profile = AllStats::Global();
    const DifficultyLevel current = Difficulty::Current();
    const bool locked = profile.playerLevel.Locked(current);
    centerUnlocked->SetActive(!locked);
    centerLocked->SetActive(locked);
    // An open difficulty celebrates only while its UnlockKey is not recorded, and Easy does not
    // celebrate at all.
    if (locked)
        SetUpLockedScreen();
    else if (current != DifficultyLevel::Easy && !profile.UnlockedThings.IsUnlocked(UnlockKey(current)))
        PlayUnlockAnimation();
}

void MainMenu::SetUpLockedScreen() {
    const int required = PlayerLevelStat::levelRequirements.at(DifficultyIndex(Difficulty::Current()).value);
    const int have = AllStats::Global().playerLevel[PreviousDifficulty()];
    UpdateLockedProgressText(required - have);
    // With 20 levels required and 15 earned, 5 are missing and the bar stands at 0.75. The casts
    // come before the division, which would give 0 in integers.
    lockedProgressBar->fillAmount = Clamp01(static_cast<float>(have) / static_cast<float>(required));
    lockedProgressBar->color = Difficulty::Color();
    lockedBadgeImage->SetAnchoredPosition(lockedBadgeImageNormalPosition);
}

void MainMenu::UpdateLockedProgressText(int remaining) {
    if (Difficulty::Current() == DifficultyLevel::Easy)
        return;
    const DifficultyLevel previous = PreviousDifficulty();
    const std::string& nameKey = difficultyLevelsKeys.at(DifficultyIndex(previous).value);
    const std::string name = StringUtils::ToUpper(LocalizationManager::GetLocalizedText(nameKey, false, true));
    lockedProgressText->UpdateKey(remaining == 1 ? lockedProgressSingularKey : lockedProgressPluralKey,
                                  MakeTextArguments(remaining, ColorText(Difficulty::GetColor(previous), false), name));
}

void MainMenu::PlayUnlockAnimation() {
    lockedBadgeImage->SetAnchoredPosition(lockedBadgeImageNormalPosition);
    // Recorded at the start and not at the end, so that an animation cut short does not play
    // again.
    AllStats::Global().UnlockedThings.Unlock(UnlockKey(Difficulty::Current()));
    difficultyLevelUnlockAnimator->Rebind();
    difficultyLevelUnlockAnimator->SetEnabled(true);
    UI_SoundManager::PlaySound(SoundEventType::difficulty_unlocked);
}

void MainMenu::MoveLockedBadgeImageToUnlockPosition() {
    animatingBadgeImage = true;
    badgeImageAnimationTimer = 0;
    // Starting from where the badge is now lets the movement begin without a jump.
    lockedBadgeImageOriginPosition = lockedBadgeImage->AnchoredPosition();
}

void MainMenu::OnAnimationEnd() {
    // Has to be off before the refresh, which returns at once while the animator is enabled.
    difficultyLevelUnlockAnimator->SetEnabled(false);
    OnRefreshMainMenu(); // the difficulty may have changed meanwhile
}

void MainMenu::OnLateFrame() {
    if (!animatingBadgeImage)
        return;
    // With a duration of 0.45 seconds, a timer at 0.225 gives 0.5, or half way. Later the clamp
    // holds the badge on its target until StopMovingLockImage is called.
    const float progress = Clamp01(badgeImageAnimationTimer / badgeImageAnimationTime);
    lockedBadgeImage->SetAnchoredPosition(
        glm::mix(lockedBadgeImageOriginPosition, unlockedBadgeImage->AnchoredPosition(), progress));
    badgeImageAnimationTimer += Time::Delta();
}

} // namespace Morvale::Halcyn::Menus
