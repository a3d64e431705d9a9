#pragma once

#include "online/network/high_level/network_definition.h"

namespace MorvaleTools::Network {

class NetworkRequestHighLevel;

/// The way to send a request. While the network is switched off, a request that needs authentication is dropped and
/// any other fails at once, without a dialog.
class NetworkManagerHighLevel : public Singleton<NetworkManagerHighLevel> {
public:
    Ref<Object> parentRequests; ///< the request components are on it or under it

    /// False without a server address, and without the manager.
    static bool NetworkIsActivated() { return HasInstance() && Instance().networkIsActivated; }

    static void MakeDefaultRequest(eRequest request);
    /// Each override is merged over the request's defaults, key by key.
    static void MakeRequestWithOverridenParameters(eRequest request, const Fields& overridenPostParams,
                                                   const Parameters& overridenSuccessParameters = {},
                                                   const Parameters& overridenFailParameters = {});

protected:
    void OnInstanceWake() override;

private:
    static NetworkRequestHighLevel& Find(eRequest request);

    bool networkIsActivated = false;
    OrderedMap<eRequest, Ref<NetworkRequestHighLevel>> requestDictionary;
};

} // namespace MorvaleTools::Network
