/*
 * Ties the sending of requests to the server's clock: an enciphered request waits until the game
 * time is known, and one that met a time error starts again once the clock has been corrected.
 */
#include "online/network/middle_level/request_maker.h"

#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/network_manager.h"
#include "online/network/middle_level/social_handler.h"
#include "online/network/middle_level/time_handler.h"

namespace MorvaleTools::Network {

void NetworkRequestMakerMiddleLevel::MakeRequest(Exchange exchange) {
    using UtilsNetwork::LogText;
    // This only warns, and the request goes out all the same.
    if (exchange.Data().needsToBeAuthenticated && !NetworkManagerMiddleLevel::IsAuthenticated())
        Log::Warning("Not (fully) authenticated. Is this ok ? Request : {} ; Network activated (dev option) : {} ; "
                     "social authentication ? {}; Morvale authentication ? {}",
                     exchange.Data().name, LogText(NetworkManagerMiddleLevel::NetworkIsActivated()),
                     LogText(NetworkSocialHandlerMiddleLevel::SocialAuthenticated()),
                     LogText(NetworkManagerMiddleLevel::MorvaleAuthenticated()));
    NetworkRequestMakerHighLevel::MakeRequest(std::move(exchange));
}

bool NetworkRequestMakerMiddleLevel::NeedsToWaitForTimeToBeSet(const RequestData& request) const {
    return request.encrypt && !NetworkTimeHandlerMiddleLevel::Instance().GetGameNow();
}

Routine NetworkRequestMakerMiddleLevel::WaitForTimeToBeSetCR(RequestData request) {
    return NetworkTimeHandlerMiddleLevel::Instance().WaitForTimeToBeSetCR(std::move(request.name));
}

void NetworkRequestMakerMiddleLevel::HandleTimeError(Exchange exchange, Platform::UtcTime serverNow) {
    // The clock is set before the new attempt starts, which would otherwise be stamped from the
    // time that has just failed. Going through `StartAttempt` instead of `MakeRequest` also avoids
    // a second authentication warning.
    NetworkTimeHandlerMiddleLevel::Instance().SetNetworkedNow(serverNow, true);
    StartAttempt(std::move(exchange));
}

} // namespace MorvaleTools::Network
