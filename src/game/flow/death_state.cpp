/*
 * Runs the death screen from its opening delay to one of five triggers. A single abortable timer
 * first opens the screen, then leaves for the main menu when time is up; the visible countdown is
 * separate and advances frame by frame. Asking for an advert cancels the timer and freezes the
 * countdown through awaitsAdvert, and the advert's result decides what follows. Leaving the state
 * drops the pending timer, the event registration and the advert listener.
 */
#include "game/flow/death_state.h"

#include "data/all_stats.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localized_text.h"
#include "online/ads/ads_player.h"
#include "online/analytics/analytics_tracker.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Game {

using namespace Presentation;
using Online::AdsPlayer;
using Online::AdvertResult;
using Online::AnalyticsTracker;

DeathState::DeathState() {
    DeclareTriggers(
        {"OnClickContinue", "OnClickMainMenu", "OnClickReplay", "OnClickReviveWithHard", "OnClickReviveWithAd"});
}

void DeathState::OnStateEnter() {
    StartTimer(&DeathState::DoEnter, predelay);
    Register(*this, Event::OnDeath);
    Invoke(*this, Event::OnDeath);
    AdsPlayer::AddListener(*this);
}

void DeathState::DoEnter() {
    // CrashState's slow motion runs until it is stopped, so it is ended here, before the scale
    // goes to 0.
    HalcynEffects::StopSlowMotionEffect();
    Time::SetScale(0);
    GetObject().SetActive(true);
    StartTimer(&DeathState::OnClickMainMenu, deathScreenTimer);
    ShowChoices();

    countdown = deathScreenTimer;
    // With 10 seconds, the sound played below stands for 10 and the next ones come at 9, 8 and so
    // on down to 0. The countdown is clamped at 0, so the beat of -1 is never reached.
    countdownBeat = countdown - 1;
    justOpened = true;
    ShowCountdown();
    UI_SoundManager::PlaySound(SoundEventType::countdown);
    AnalyticsTracker::AdOffer();
}

void DeathState::ShowChoices() {
    // Exactly one of the three panels shows: the first before a revive, and after it one of the
    // other two, depending on energy. The exit button is hidden only after a revive with no energy
    // left.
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
    if (!GetObject().ActiveSelf() || awaitsAdvert || std::exchange(justOpened, false))
        return;
    if (countdown <= countdownBeat) {
        UI_SoundManager::PlaySound(SoundEventType::countdown);
        countdownBeat -= 1;
    }
    // The time scale is 0 while the screen is open, so only the unscaled delta moves the
    // countdown.
    countdown = std::max(countdown - Time::UnscaledDelta(), 0.0f);
    ShowCountdown();
}

void DeathState::ShowCountdown() {
    timerText->SetText(fmt::format("00:{:02}", static_cast<int>(countdown)));
    for (const auto& image : timerImages)
        image->fillAmount = Clamp01(countdown / deathScreenTimer);
}

void DeathState::OnStateExit() {
    CancelTimer();
    GetObject().SetActive(false);
    Unregister(*this, Event::OnDeath);
    AdsPlayer::RemoveListener(*this);
    awaitsAdvert = false;
}

void DeathState::OnClickMainMenu() {
    AnalyticsTracker::UnlockReward();
    CancelTimer();
    DoTrigger("OnClickMainMenu");
}

void DeathState::OnClickContinue() {
    InvokeUnmanaged(Event::OnColliderSet, true);
    DoTrigger("OnClickContinue");
}

void DeathState::OnClickReviveWithHard() {
    if (!AllStats::Global().HardCurrency.Spend(reviveCost))
        return;
    AnalyticsTracker::SendCustomEvent("OnClickReviveWithHard");
    DoTrigger("OnClickReviveWithHard");
}

void DeathState::OnClickReviveWithAd() {
    // Setting the flag while testing it makes further clicks do nothing until the advert has
    // failed or the state is left.
    if (std::exchange(awaitsAdvert, true))
        return;
    CancelTimer();
    ShowAdvert();
}

void DeathState::ShowAdvert() {
    AdsPlayer::ShowRewardedVideo([self = Ref(*this)] {
        // The callback may run when the state is gone or no longer waiting, so both are checked
        // before a failure is reported.
        if (self && self->awaitsAdvert)
            self->OnAdvertFinish(AdsPlayer::PlacementId(), AdvertResult::Failed);
    });
}

void DeathState::OnAdvertStart(const std::string& placementId) {
    AnalyticsTracker::AdStart(placementId, true);
}

void DeathState::OnAdvertFinish(const std::string& placementId, AdvertResult result) {
    switch (result) {
    case AdvertResult::Skipped:
        Log::Warning("Ad was skipped. Should not happen since we only have unskippable ad. Or the game was paused and "
                     "opened again, which causes ads to skip.");
        AnalyticsTracker::AdSkip(placementId, true);
        ShowAdvert();
        break;
    case AdvertResult::Finished:
        Log::Message("Publicité vue ! Pour un revive");
        AnalyticsTracker::AdComplete(placementId, true);
        DoTrigger("OnClickReviveWithAd");
        break;
    case AdvertResult::Failed:
        // Clearing the flag lets the countdown move and the advert button work again. The exit
        // timer was cancelled by the click, so without a new one the screen would not close by
        // itself.
        awaitsAdvert = false;
        UI::NewDialogBoxes::ShowDialog("INGAME_GAMEOVER_ADFAILED");
        StartTimer(&DeathState::OnClickMainMenu, deathScreenTimer);
        break;
    }
}

void DeathState::OnAdvertError(const std::string& message) {
    Log::Warning("DeathState: the advert service reports an error: {}", message);
}

void DeathState::StartTimer(void (DeathState::*action)(), float seconds) {
    CancelTimer();
    abortTimer = AbortableTimeEvent(*this, action, seconds);
}

void DeathState::CancelTimer() {
    // The member is emptied before the call, so each abort function runs at most once. It may
    // belong to a timer that has already fired, as when DoEnter starts the exit timer.
    if (const auto abort = std::exchange(abortTimer, {}))
        abort();
}

} // namespace Morvale::Halcyn::Game
