#pragma once

#include "online/network/high_level/request_maker.h"

namespace MorvaleTools::Network {

/// Keeps the time stamps of enciphered requests in step with the server's clock.
class NetworkRequestMakerMiddleLevel : public NetworkRequestMakerHighLevel {
public:
    void MakeRequest(Exchange exchange) override;

protected:
    bool NeedsToWaitForTimeToBeSet(const RequestData& request) const override;
    Routine WaitForTimeToBeSetCR(RequestData request) override;
    void HandleTimeError(Exchange exchange, Platform::UtcTime serverNow) override;
};

} // namespace MorvaleTools::Network
