/*
 * Shows the starting amounts of the two currencies by counting each up from zero. Activation
 * writes the zeros; the animation's events then start each count and later ask for its exact end
 * value. Both counts share one routine handle, and no balance is changed here.
 */
#include "menus/popups/welcome_popup.h"

#include "data/all_stats.h"
#include "framework/global_constants.h"
#include "menus/popups/gain_text.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

using Presentation::SoundEventType;
using Presentation::UI_SoundManager;

bool WelcomePopup::ShouldOpen() {
    return AllStats::Global().FTUE.shouldShowWelcomePanel();
}

void WelcomePopup::Enter() {
    AnimatedPopup::Enter();
    AllStats::Global().FTUE.WelcomePanelShown = true;
}

void WelcomePopup::OnActivated() {
    AnimatedPopup::OnActivated();
    ShowGain(*softValueText, 0);
    ShowGain(*hardValueText, 0);
}

void WelcomePopup::IncrementSoftValue() {
    UI_SoundManager::PlaySound(SoundEventType::wp_increm_soft);
    incrementCoroutine = StartRoutine(IncrementCR(softValueText, GlobalConstants::SOFT_START));
}

void WelcomePopup::IncrementHardValue() {
    UI_SoundManager::PlaySound(SoundEventType::wp_increm_hard);
    incrementCoroutine = StartRoutine(IncrementCR(hardValueText, GlobalConstants::HARD_START));
}

void WelcomePopup::EnsureSoftIsDisplayedProperly() {
    // Stopped first, or a running count would write over the final amount on its next frame.
    incrementCoroutine.Stop();
    ShowGain(*softValueText, GlobalConstants::SOFT_START);
}

void WelcomePopup::EnsureHardIsDisplayedProperly() {
    incrementCoroutine.Stop();
    ShowGain(*hardValueText, GlobalConstants::HARD_START);
}

Routine WelcomePopup::IncrementCR(Ref<RichText> text, int target) {
    for (float timer = 0; timer < incrementAnimationTime;) {
        timer += Time::Delta();
        // With 0.7 seconds and a target of 100, the text reads "+ 50" after 0.35 seconds. The
        // clamp keeps a long last frame from overshooting.
        ShowGain(*text, TruncateToInt(Clamp01(timer / incrementAnimationTime) * static_cast<float>(target)));
        co_await NextFrame{};
    }
    // This is the only write when the animation time is zero.
    ShowGain(*text, target);
}

} // namespace Morvale::Halcyn::Menus
