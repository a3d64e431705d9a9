#include "game/flow/death_state.h"

#include "data/all_stats.h"
#include "engine/canvas/rich_text.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localized_text.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Game {

using namespace Presentation;

DeathState::DeathState() {
    DeclareTriggers(
        {"OnClickContinue", "OnClickMainMenu", "OnClickReplay", "OnClickReviveWithHard", "OnClickReviveWithAd"});
}

void DeathState::OnStateEnter() {
    StartTimer(&DeathState::DoEnter, predelay);
    Register(*this, Event::OnDeath);
    Invoke(*this, Event::OnDeath);
}

void DeathState::DoEnter() {
    HalcynEffects::StopSlowMotionEffect();
    Time::SetScale(0);
    GetObject().SetActive(true);
    StartTimer(&DeathState::OnClickMainMenu, deathScreenTimer);
    ShowChoices();

    countdown = deathScreenTimer;
    countdownBeat = countdown - 1;
    ShowCountdown();
    UI_SoundManager::PlaySound(SoundEventType::countdown);
}

void DeathState::ShowChoices() {
    const bool revived = AllStats::Temporary().HasRevived;
    const bool hasEnergy = AllStats::Global().Energy > 0;
    canReviveObject->SetActive(!revived);
    cantReviveObject->SetActive(revived && hasEnergy);
    cantEventReplayObject->SetActive(revived && !hasEnergy);
    exitButton->SetActive(!revived || hasEnergy);

    hardReviveButton->SetInteractable(AllStats::Global().HardCurrency >= reviveCost);
    hardReviveButton->SetIcon(UI::HalcynButton::Icon::hard);
    hardReviveButton->SetLocalized(false);
    hardReviveButton->SetText(std::to_string(reviveCost));
    balanceText->UpdateText(MakeTextArguments(AllStats::Global().HardCurrency.Value()));
}

void DeathState::OnStateUpdate() {
    if (!GetObject().ActiveSelf())
        return;
    if (countdown <= countdownBeat) {
        UI_SoundManager::PlaySound(SoundEventType::countdown);
        countdownBeat -= 1;
    }
    countdown = std::max(countdown - Time::UnscaledDelta(), 0.0f);
    ShowCountdown();
    if (Input::BackPressed())
        OnClickMainMenu();
}

void DeathState::ShowCountdown() {
    timerText->SetText(fmt::format("00:{:02}", CeilToInt(countdown)));
    for (const auto& image : timerImages)
        image->fillAmount = Clamp01(countdown / deathScreenTimer);
}

void DeathState::OnStateExit() {
    CancelTimer();
    GetObject().SetActive(false);
    Unregister(*this, Event::OnDeath);
}

void DeathState::OnClickMainMenu() {
    CancelTimer();
    DoTrigger("OnClickMainMenu");
}

void DeathState::OnClickContinue() {
    InvokeUnmanaged(Event::OnColliderSet, true);
    DoTrigger("OnClickContinue");
}

void DeathState::OnClickReviveWithHard() {
    if (AllStats::Global().HardCurrency.Spend(reviveCost))
        DoTrigger("OnClickReviveWithHard");
}

void DeathState::StartTimer(void (DeathState::*action)(), float seconds) {
    CancelTimer();
    abortTimer = AbortableTimeEvent(*this, action, seconds);
}

void DeathState::CancelTimer() {
    if (const auto abort = std::exchange(abortTimer, {}))
        abort();
}

} // namespace Morvale::Halcyn::Game
