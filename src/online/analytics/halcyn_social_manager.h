/*
 * Reaches ActivateApp by two routes: directly when the kit is already initialized at wake, or
 * through the callback given to Initialize, so the activation is never sent to a kit that reports
 * itself uninitialized.
 */
#pragma once

#include "framework/prelude.h"
#include "platform/social_sdk.h"

namespace Morvale::Halcyn::Online {

/// Tells the social network's kit, at each wake, that the application was activated.
class HalcynSocialManager final : public Component {
public:
    void OnWake() override {
        Platform::SocialSdk& sdk = *Services().socialSdk;
        if (sdk.IsInitialized())
            sdk.ActivateApp();
        else
            sdk.Initialize(InitCallback, [](bool) {});
    }

private:
    static void InitCallback() {
        Platform::SocialSdk& sdk = *Services().socialSdk;
        // Being called back does not by itself mean that the kit started, hence the second check.
        if (!sdk.IsInitialized()) {
            Log::Error("The social network's kit failed to start");
            return;
        }
        Log::Message("The social network's kit has started");
        sdk.ActivateApp();
    }
};

} // namespace Morvale::Halcyn::Online
