/*
 * Keeps the difficulty buttons, the title and the stored difficulty in step. A click on the title,
 * a press on a button and a drag across buttons all lead to ChangeDifficulty, which stores the
 * choice first, as UpdateUI then reads it back for the title and the buttons and raises
 * OnRefreshMainMenu. A click or a press can choose a locked difficulty, but a drag passes over it.
 */
#include "menus/widgets/difficulty_selector.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "framework/localization/localized_text.h"
#include "framework/utils/string_utils.h"
#include "menus/states/main_menu.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

using Presentation::SoundEventType;

namespace {

bool Locked(DifficultyLevel difficulty) {
    return AllStats::Global().playerLevel.Locked(difficulty);
}

} // namespace

void UI_DifficultyButton::SetState(bool nowUnlocked, bool nowSelected, bool force) {
    // A locked difficulty that is selected keeps its unlit image and its lock.
    const bool lit = nowUnlocked && nowSelected;
    unlitImage->GetObject().SetActive(!lit);
    litImage->GetObject().SetActive(lit);
    lockImg->GetObject().SetActive(!nowUnlocked);
    // Compares with the state of the last call, so selected may only be updated after this.
    if (nowSelected != selected || force)
        selectionAnimator->SetFlag(selectedTrigger, nowSelected);

    auto& seen = AllStats::Global().UnlockedThings;
    const std::string key = fmt::format("{}{}", unlockedName, NameOf(level));
    // Being lit counts as seen. It is recorded before the feedback is judged, which therefore goes
    // off in this same call.
    if (lit)
        seen.Unlock(key);
    const bool startingPoint = level == DifficultyLevel::Easy && Difficulty::Current() == level;
    unlockedFeedBack->SetActive(nowUnlocked && !seen.IsUnlocked(key) && !startingPoint);

    unlocked = nowUnlocked;
    selected = nowSelected;
}

void UI_DifficultySelector::OnFirstFrame() {
    Register(*this, Event::OnRefreshMainMenu);
    Subscribe(*this, Event::OnClickChallengeCompleteOK, &UI_DifficultySelector::CheckButtonsState);
    // Settled before the UI action is added, so that its first run already shows the right
    // difficulty.
    CheckDifficultyAtFirstStart();
    AllStats::AddActionOnLoad(*this, [this] { UpdateUI(); });
}

void UI_DifficultySelector::CheckDifficultyAtFirstStart() {
    struct FirstStart {
        bool checkedDifficultyChange = false;
    };
    // The exchange sets the flag and returns its old value, so only the first call gets past here,
    // even with several selectors.
    if (std::exchange(Global<FirstStart>().checkedDifficultyChange, true))
        return;
    const GlobalStats& profile = AllStats::Global();
    const auto hardest = static_cast<DifficultyLevel>(profile.playerLevel.MaxLevelTier());
    // Moves the player when the current difficulty is beyond the highest tier, or when that tier's
    // unlock has not been shown yet, so that the main menu can celebrate it.
    if (Difficulty::Current() > hardest || !profile.UnlockedThings.IsUnlocked(MainMenu::UnlockKey(hardest)))
        Difficulty::SetCurrent(hardest);
}

void UI_DifficultySelector::UpdateUI() {
    localizedText->UpdateKey("MAIN_MENU_DIFFICULTY_" + StringUtils::ToUpper(NameOf(Difficulty::Current())));
    CheckButtonsState();
    Invoke(*this, Event::OnRefreshMainMenu);
}

void UI_DifficultySelector::CheckButtonsState() {
    for (const auto& button : difficultyButtons)
        button->SetState(!Locked(button->level), button->level == Difficulty::Current(), false);
}

void UI_DifficultySelector::ChangeDifficulty(DifficultyLevel difficulty) {
    Difficulty::SetCurrent(difficulty);
    UpdateUI();
    // The change stands for a locked difficulty too, and only the sound differs.
    Presentation::UI_SoundManager::PlaySound(Locked(difficulty) ? SoundEventType::button_locked
                                                                : SoundEventType::difficulty_selector);
    InvokeUnmanaged(Event::OnButtonClicked);
}

void UI_DifficultySelector::OnClickTitle() {
    const std::size_t next = DifficultyIndex(Difficulty::Current()).value + 1;
    // The remainder wraps round: with three levels, the last has index 2, and 3 % 3 leads back to
    // 0.
    ChangeDifficulty(allDifficultyLevels[next % allDifficultyLevels.size()]);
}

void UI_DifficultySelector::OnPointerDown(const UI_DifficultyButton& button) {
    // A press on the current difficulty changes nothing and plays no sound, but it still begins a
    // drag.
    if (button.level != Difficulty::Current())
        ChangeDifficulty(button.level);
    down = true;
}

void UI_DifficultySelector::OnPointerEnter(const UI_DifficultyButton& button) {
    if (down && !Locked(button.level))
        OnPointerDown(button);
}

} // namespace Morvale::Halcyn::Menus
