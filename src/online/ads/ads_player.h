#pragma once

#include "framework/singleton.h"
#include "online/ads/advert_listener.h"

namespace Morvale::Halcyn::Online {

/// Shows the rewarded advert, and passes on to the listeners what the advert service reports.
class AdsPlayer final : public Singleton<AdsPlayer>, private AdvertListener {
public:
    float timeBeforeAbortion = 5; ///< wall-clock seconds that a request waits for an advert; 0 for ever
    std::string gameId;

    static std::string PlacementId() { return "rewardedVideo"; }

    /// A component that is an `AdvertListener`. It is heard once however often it is added, and never once destroyed.
    template <class Listener>
    static void AddListener(Listener& listener) {
        AddListener(listener, listener);
    }
    static void RemoveListener(const AdvertListener& listener);

    /// The listeners hear the outcome, unless no advert becomes ready in time: `onFailInit` runs then, perhaps in a
    /// later scene, so let it capture a `Ref`.
    static void ShowRewardedVideo(std::function<void()> onFailInit);

    void OnFirstFrame() override;

private:
    static void AddListener(const Tracked& owner, AdvertListener& listener);

    void OnInstanceDestroy() override;

    void OnAdvertReady(const std::string& placementId) override;
    void OnAdvertStart(const std::string& placementId) override;
    void OnAdvertFinish(const std::string& placementId, AdvertResult result) override;
    void OnAdvertError(const std::string& message) override;
};

} // namespace Morvale::Halcyn::Online
