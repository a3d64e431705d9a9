#pragma once

#include "framework/states/state.h"
#include "online/ads/advert_listener.h"

namespace Engine {
class Image;
class RichText;
} // namespace Engine

namespace MorvaleTools::Localization {
class LocalizedText;
}

namespace Morvale::Halcyn::UI {
class HalcynButton;
}

namespace Morvale::Halcyn::Game {

/// The death screen, which is its own object: it offers the run's one revive until its countdown ends.
class DeathState : public State, public Online::AdvertListener {
public:
    DeathState();

    Ref<Object> canReviveObject;
    Ref<Object> cantReviveObject;      ///< revived already, with energy for another run
    Ref<Object> cantEventReplayObject; ///< revived already, without energy
    Ref<Object> exitButton;
    Ref<UI::HalcynButton> hardReviveButton;
    Ref<LocalizedText> balanceText; ///< takes the hard currency as its argument
    Ref<RichText> timerText;
    std::vector<Ref<Image>> timerImages; ///< filled by the share of the time left
    float deathScreenTimer = 0;          ///< wall-clock seconds, as is the next
    float predelay = 0;
    int reviveCost = 0; ///< hard currency

    void OnClickMainMenu();
    void OnClickReplay() { DoTrigger("OnClickReplay"); }
    /// A free revive, which is not for players.
    void OnClickContinue();
    /// Does nothing without the currency.
    void OnClickReviveWithHard();
    /// The countdown stands from here until the advert has failed.
    void OnClickReviveWithAd();

private:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override;

    void OnAdvertStart(const std::string& placementId) override;
    void OnAdvertFinish(const std::string& placementId, Online::AdvertResult result) override;
    void OnAdvertError(const std::string& message) override;

    void DoEnter();
    void ShowAdvert();
    void ShowChoices();
    void ShowCountdown();
    /// There is one timer at a time: this replaces the one that is pending.
    void StartTimer(void (DeathState::*action)(), float seconds);
    void CancelTimer();

    float countdown = 0;
    float countdownBeat = 0; ///< the next whole second at which it ticks
    bool awaitsAdvert = false;
    bool justOpened = false; ///< the full time is shown for the opening frame
    std::function<void()> abortTimer;
};

} // namespace Morvale::Halcyn::Game
