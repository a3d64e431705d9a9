/*
 * Indexes the request components by their `eRequest` value when the manager wakes, then forwards
 * each static call to the component found. The index is empty before that, so no request can be
 * sent earlier.
 */
#include "online/network/high_level/network_manager.h"

#include "online/network/high_level/network_request.h"
#include "online/network/high_level/request_maker.h"

namespace MorvaleTools::Network {

void NetworkManagerHighLevel::OnInstanceWake() {
    for (NetworkRequestHighLevel* request : parentRequests->FindAllInChildren<NetworkRequestHighLevel>()) {
        // Without this check a second component with the same value would silently replace the
        // first.
        if (requestDictionary.Contains(request->requestData.requestEnum))
            throw std::logic_error(fmt::format("Two components send the request {}", request->requestData.name));
        requestDictionary[request->requestData.requestEnum] = request;
    }
    // Settled once, at wake: an address that changes later does not switch the network on or off.
    networkIsActivated = !NetworkRequestMakerHighLevel::RequestURL().empty();
}

void NetworkManagerHighLevel::MakeDefaultRequest(eRequest request) {
    Find(request).MakeDefaultRequest();
}

void NetworkManagerHighLevel::MakeRequestWithOverridenParameters(eRequest request, const Fields& overridenPostParams,
                                                                 const Parameters& overridenSuccessParameters,
                                                                 const Parameters& overridenFailParameters) {
    Find(request).MakeRequestWithOverridenParameters(overridenPostParams, overridenSuccessParameters,
                                                     overridenFailParameters);
}

// A value without a component, such as the reserved `SendRegistrationID`, throws instead of being
// ignored.
NetworkRequestHighLevel& NetworkManagerHighLevel::Find(eRequest request) {
    const auto* component = Instance().requestDictionary.Find(request);
    if (!component)
        throw std::logic_error(fmt::format("No component sends the request {}", static_cast<int>(request)));
    // One dereference for the pointer to the map's entry, one for the `Ref` stored in it.
    return **component;
}

} // namespace MorvaleTools::Network
