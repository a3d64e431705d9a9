#pragma once

#include "data/difficulty/difficulty_level.h"
#include "engine/canvas/pointer.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Menus {

class UI_DifficultyButton final : public Component {
public:
    static constexpr std::string_view unlockedName = "difficultyButton_";

    Ref<Animator> selectionAnimator;
    std::string selectedTrigger = "Selected"; ///< a flag of the animator
    DifficultyLevel level = DifficultyLevel::Easy;
    Ref<Image> unlitImage, litImage, lockImg;
    Ref<Object> unlockedFeedBack; ///< marks an open difficulty until it is first selected

    void SetState(bool nowUnlocked, bool nowSelected, bool force);

    void OnActivate() override { SetState(unlocked, selected, true); }

private:
    bool unlocked = false;
    bool selected = false;
};

/// Chooses the current difficulty. A locked one can be selected, to see what it takes.
class UI_DifficultySelector final : public Component {
public:
    std::array<Ref<UI_DifficultyButton>, allDifficultyLevels.size()> difficultyButtons;
    Ref<LocalizedText> localizedText;

    void OnClickTitle();
    void ChangeDifficulty(DifficultyLevel difficulty);
    /// Also has the main menu redraw.
    void UpdateUI();
    void CheckButtonsState();

    void OnPointerDown(const UI_DifficultyButton& button);
    /// A held pointer selects each open difficulty that it slides over.
    void OnPointerEnter(const UI_DifficultyButton& button);
    void OnPointerUp(const UI_DifficultyButton&) { down = false; }

    void OnFirstFrame() override;

private:
    static void CheckDifficultyAtFirstStart();

    bool down = false;
};

/// Hands the pointer on one button to the selector.
class DifficultyEventTrigger final : public Component, public Clickable {
public:
    Ref<UI_DifficultySelector> selector;
    Ref<UI_DifficultyButton> button;

    bool Interactable() const override { return true; }
    void OnPointerDown(const Pointer&) override { selector->OnPointerDown(*button); }
    void OnPointerEnter(const Pointer&) override { selector->OnPointerEnter(*button); }
    void OnPointerUp(const Pointer&) override { selector->OnPointerUp(*button); }
};

} // namespace Morvale::Halcyn::Menus
