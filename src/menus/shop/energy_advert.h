#pragma once

#include "framework/prelude.h"
#include "online/ads/advert_listener.h"

namespace Morvale::Halcyn::Menus {

/// The advert that pays a point of energy. There is one listener, which outlives every card and scene and hears the
/// advert service only while a request of its own is open, so each request is settled exactly once.
class EnergyAdvert final : public Tracked, public Online::AdvertListener {
public:
    /// The caller has taken the advert credit.
    static void ShowEnergyAd();
    static bool Pending();

    void OnAdvertStart(const std::string& placementId) override;
    /// A failure is told to the player, and uses the credit up: the credits ration the attempts.
    void OnAdvertFinish(const std::string& placementId, Online::AdvertResult result) override;
    /// Gives the credit back.
    void OnAdvertError(const std::string& message) override;

private:
    /// False when no request was open.
    bool Settle();

    bool pending = false;
    int requestCount = 0;
};

} // namespace Morvale::Halcyn::Menus
