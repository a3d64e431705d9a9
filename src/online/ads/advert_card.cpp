/*
 * Plays a timed card as an advert and reports on it as a provider would. Service takes the
 * requests: Show leads to Play, which opens the card, OnFrame counts down, and Finish closes it
 * and reports the result. Whether the card is active is also the record of whether an advert is
 * playing, and both IsReady and OnFrame go by it.
 */
#include "online/ads/advert_card.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "engine/input/input.h"
#include "online/ads/ads_player.h"

namespace Morvale::Halcyn::Online {

class AdvertCard::Service final : public Platform::Adverts {
public:
    explicit Service(AdvertCard& player) : player(player) {}

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized; }

    void Initialize(const std::string&, bool) override {
        initialized = true;
        player->Tell([](AdvertListener& listener) { listener.OnAdvertReady(AdsPlayer::PlacementId()); });
    }

    bool IsReady(const std::string& placementId) const override {
        // An advert that is playing makes the service unready, so a second Show gets an error
        // report and does not restart the countdown.
        return initialized && placementId == AdsPlayer::PlacementId() && !player->card->ActiveSelf();
    }

    void Show(const std::string& placementId) override {
        if (IsReady(placementId))
            player->Play();
        else
            player->Tell([&](AdvertListener& listener) { listener.OnAdvertError(placementId + " is not ready"); });
    }

    void SetListener(AdvertListener* listener) override {
        // The service is shared and can outlive the card, and the listener may be cleared after
        // the card is gone.
        if (player)
            player->listener = listener;
    }

private:
    Ref<AdvertCard> player;
    bool initialized = false;
};

std::shared_ptr<Platform::Adverts> AdvertCard::AsService() {
    return std::make_shared<Service>(*this);
}

void AdvertCard::Play() {
    remaining = duration;
    // OnApplicationPause sets the flag even when no card is showing; left set, it would skip this
    // advert on its first frame.
    interrupted = false;
    card->SetActive(true);
    ShowRemaining();
    Input::MuteKeys(true);
    Tell([](AdvertListener& heard) { heard.OnAdvertStart(AdsPlayer::PlacementId()); });
}

void AdvertCard::OnApplicationPause(bool paused) {
    interrupted |= paused;
}

void AdvertCard::OnFrame() {
    if (!card->ActiveSelf())
        return;
    remaining -= Time::UnscaledDelta();
    // Tested before the time, so an advert that was interrupted counts as skipped even if its time
    // has run out as well.
    if (interrupted)
        Finish(AdvertResult::Skipped);
    else if (remaining <= 0)
        Finish(AdvertResult::Finished);
    else
        ShowRemaining();
}

void AdvertCard::ShowRemaining() {
    // Rounded up: 4.2 seconds left read as 5, and the last 0.2 still as 1.
    secondsLeft->SetText(std::to_string(CeilToInt(remaining)));
    timeLeft->fillAmount = remaining / duration;
}

void AdvertCard::Finish(AdvertResult result) {
    // Closed before the reports, because IsReady is false while the card is active and listeners
    // are about to hear that an advert is ready.
    card->SetActive(false);
    Input::MuteKeys(false);
    Tell([](AdvertListener& heard) { heard.OnAdvertReady(AdsPlayer::PlacementId()); });
    Tell([result](AdvertListener& heard) { heard.OnAdvertFinish(AdsPlayer::PlacementId(), result); });
}

void AdvertCard::Tell(const std::function<void(AdvertListener&)>& report) const {
    // There is no listener before SetListener or after it was given null; reports are dropped
    // then.
    if (listener)
        report(*listener);
}

} // namespace Morvale::Halcyn::Online
