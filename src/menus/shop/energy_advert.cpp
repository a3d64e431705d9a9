/*
 * Plays a rewarded advert and pays a point of energy when it finishes. ShowEnergyAd opens a
 * request and starts listening; a finish or an error must close it through Settle before it has
 * any effect. An error returns the credit, while a failed advert only brings up a dialog.
 */
#include "menus/shop/energy_advert.h"

#include "data/all_stats.h"
#include "online/ads/ads_player.h"
#include "online/analytics/analytics_tracker.h"
#include "ui/dialogs/new_dialog_boxes.h"

namespace Morvale::Halcyn::Menus {

using namespace Online;

void EnergyAdvert::ShowEnergyAd() {
    auto& advert = Global<EnergyAdvert>();
    advert.pending = true;
    AdsPlayer::AddListener(advert);
    // The request is open before this call, so an answer given during it still counts. The
    // callback keeps its request's number: that of request 1 is ignored once request 2 has begun.
    AdsPlayer::ShowRewardedVideo([&advert, request = ++advert.requestCount] {
        if (request == advert.requestCount)
            advert.OnAdvertFinish(AdsPlayer::PlacementId(), AdvertResult::Failed);
    });
}

bool EnergyAdvert::Pending() {
    return Global<EnergyAdvert>().pending;
}

bool EnergyAdvert::Settle() {
    AdsPlayer::RemoveListener(*this);
    // Returns the old flag while clearing it, so a second answer to the same request finds false
    // and stops.
    return std::exchange(pending, false);
}

void EnergyAdvert::OnAdvertStart(const std::string& placementId) {
    AnalyticsTracker::AdStart(placementId, false);
}

void EnergyAdvert::OnAdvertFinish(const std::string& placementId, AdvertResult result) {
    if (!Settle())
        return;
    if (result == AdvertResult::Finished) {
        Log::Message("Publicité vue ! Pour un regain d'un point d'énergie");
        AnalyticsTracker::AdComplete(placementId, false);
        AllStats::Global().Energy.Gain(1);
    } else if (result == AdvertResult::Skipped) {
        Log::Warning("Ad was skipped. Should not happen since we only have unskippable ad. Or the game was paused and "
                     "opened again, which causes ads to skip.");
        AnalyticsTracker::AdSkip(placementId, false);
        // The skipped request is already settled, so this opens a new one without taking another
        // credit.
        ShowEnergyAd();
    } else {
        UI::NewDialogBoxes::ShowDialog("INGAME_GAMEOVER_ADFAILED");
    }
}

void EnergyAdvert::OnAdvertError(const std::string& message) {
    if (!Settle())
        return;
    Log::Warning("The advert for energy went wrong, and its credit is given back: {}", message);
    AllStats::Global().AdCurrency.Gain(1);
}

} // namespace Morvale::Halcyn::Menus
