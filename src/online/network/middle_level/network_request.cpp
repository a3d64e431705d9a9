/*
 * Holds back a request that needs authentication until a connection process has ended well, and
 * makes the failure of a request of that process give the connection up.
 */
#include "online/network/middle_level/network_request.h"

#include "online/network/middle_level/network_manager.h"
#include "online/network/middle_level/save_handler.h"

namespace MorvaleTools::Network {

void NetworkRequestMiddleLevel::MakeRequest(Fields postParams, Parameters successParameters,
                                            Parameters failParameters) {
    const bool mustConnect = requestData.needsToBeAuthenticated && !NetworkManagerMiddleLevel::MorvaleAuthenticated();
    if (!mustConnect) {
        NetworkRequestHighLevel::MakeRequest(postParams, successParameters, failParameters);
        return;
    }
    // The lambda is `mutable` because it patches its own copy of the fields: a `playerID` read as
    // `default` before the sign-in is replaced by the id in force when the request leaves.
    NetworkManagerMiddleLevel::Instance().CheckMorvaleConnectionAndMakeAction(false, [=, this]() mutable {
        // The sign-in may come after the fields were read.
        if (std::string* playerID = postParams.Find("playerID"))
            *playerID = NetworkManagerMiddleLevel::PlayerID();
        NetworkRequestHighLevel::MakeRequest(postParams, successParameters, failParameters);
    });
}

void ConnectionProcessRequestMiddleLevel::OnFail(const Parameters& parameters) {
    if (const Action failCallback = Keys::failCallback.From(parameters))
        Guarded(failCallback);
    // Comes after the caller's action, which therefore runs before the authentication is cleared
    // and the failure is signalled.
    NetworkSaveHandlerMiddleLevel::Instance().OnConnectionIgnore(true);
}

} // namespace MorvaleTools::Network
