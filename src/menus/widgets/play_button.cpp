/*
 * Keeps the play button's look and lock in step with the current difficulty, and makes its label
 * glow. FollowDifficulty runs on activation, on the first frame and on two events. The wobble only
 * asks the button whether it is interactable.
 */
#include "menus/widgets/play_button.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Menus {

void PlayButtonColorSwitcher::OnFirstFrame() {
    Subscribe(*this, Event::OnDifficultyChanged, &PlayButtonColorSwitcher::FollowDifficulty);
    // A profile from the server may open or close the difficulty without changing it.
    Subscribe(*this, Event::OnRefreshMainMenu, &PlayButtonColorSwitcher::FollowDifficulty);
    FollowDifficulty();
}

void PlayButtonColorSwitcher::FollowDifficulty() {
    const DifficultyLevel current = Difficulty::Current();
    // The first entry for the level wins; without one, the button keeps its previous aspect.
    const auto look = std::ranges::find(difficultyColors, current, &LevelledDifficultyColors::difficulty);
    if (look != difficultyColors.end())
        normalAspect = *look;
    SetInteractable(!AllStats::Global().playerLevel.Locked(current));
}

void PlayButtonColorSwitcher::Press() {
    if (interactable)
        onClick();
}

void PlayButtonColorSwitcher::ApplyAspect(RichText& text, const DifficultyColor& aspect) {
    text.color = aspect.color;
    text.material = aspect.material;
    // Only the icon's active state is left alone here; its sprite and colour are still set below.
    if (!aspect.dontChangeEnergyLoss)
        energyLossIcon->SetActive(aspect.showEnergyLoss);
    energyLossImage->sprite = aspect.energyLossSprite;
    energyLossImage->color = aspect.energyLossColor;
}

void PlayButtonLightWobble::OnFrame() {
    // The counter stops as well, so the glow resumes where it was.
    if (!playButton->Interactable())
        return;
    playButtonText->material.glowPower = effectCurve.Evaluate(effectCounter / effectTime);
    // Wraps with the remainder kept: at 1.9 of 2 seconds, a frame of 0.2 leads to 0.1.
    effectCounter = std::fmod(effectCounter + Time::UnscaledDelta(), effectTime);
}

} // namespace Morvale::Halcyn::Menus
