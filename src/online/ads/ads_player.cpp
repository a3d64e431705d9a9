/*
 * Links the platform's advert service to the game's listeners. On its first frame the player
 * becomes the service's listener and initializes it, if adverts are supported; the service's
 * reports then arrive at the four handlers at the end, which pass them on through TellListeners.
 * The list of listeners is global and does not belong to the player instance.
 */
#include "online/ads/ads_player.h"

#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Online {
namespace {

// The listener is a raw pointer, valid only while `owner` still tests true, so check the owner
// before using it.
struct Registration {
    Owner owner;
    AdvertListener* listener;
};

std::vector<Registration>& AllListeners() {
    return Global<std::vector<Registration>>();
}

/// A listener may add or remove any other while it is being told.
void TellListeners(const std::function<void(AdvertListener&)>& tell) {
    // Walks a copy, since a listener may change the list meanwhile. The look into the live list
    // leaves out one that was removed during this round; one added during it hears the next report
    // first.
    for (const auto& [owner, listener] : std::vector(AllListeners()))
        if (owner && std::ranges::count(AllListeners(), listener, &Registration::listener) > 0)
            Guarded([&] { tell(*listener); });
}

} // namespace

void AdsPlayer::AddListener(const Tracked& owner, AdvertListener& listener) {
    // Keeps one entry for each listener; adding it again moves it to the end. The removal also
    // drops entries whose owners are gone.
    RemoveListener(listener);
    AllListeners().push_back({owner, &listener});
}

void AdsPlayer::RemoveListener(const AdvertListener& listener) {
    std::erase_if(AllListeners(),
                  [&](const Registration& entry) { return !entry.owner || entry.listener == &listener; });
}

void AdsPlayer::OnFirstFrame() {
    Platform::Adverts& service = *Services().adverts;
    if (!service.IsSupported())
        return;
    // Set before Initialize, because a service may report from within that call, as AdvertCard's
    // does with OnAdvertReady.
    service.SetListener(this);
    service.Initialize(gameId, false);
}

void AdsPlayer::OnInstanceDestroy() {
    // The service was given a plain pointer to this object, which must not stay behind.
    Services().adverts->SetListener(nullptr);
}

void AdsPlayer::ShowRewardedVideo(std::function<void()> onFailInit) {
    // Both lambdas look the service up whenever they run and capture nothing, so a delayed request
    // holds on to nothing of the caller's.
    const auto ready = [] { return Services().adverts->IsInitialized() && Services().adverts->IsReady(PlacementId()); };
    const auto show = [] { Services().adverts->Show(PlacementId()); };
    AbortablePredicatedEvent(Instance(), ready, show, std::move(onFailInit), Instance().timeBeforeAbortion);
}

void AdsPlayer::OnAdvertReady(const std::string& placementId) {
    TellListeners([&](AdvertListener& listener) { listener.OnAdvertReady(placementId); });
}

void AdsPlayer::OnAdvertStart(const std::string& placementId) {
    TellListeners([&](AdvertListener& listener) { listener.OnAdvertStart(placementId); });
}

void AdsPlayer::OnAdvertFinish(const std::string& placementId, AdvertResult result) {
    TellListeners([&](AdvertListener& listener) { listener.OnAdvertFinish(placementId, result); });
}

void AdsPlayer::OnAdvertError(const std::string& message) {
    TellListeners([&](AdvertListener& listener) { listener.OnAdvertError(message); });
}

} // namespace Morvale::Halcyn::Online
