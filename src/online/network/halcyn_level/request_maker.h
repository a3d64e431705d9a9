#pragma once

#include "online/network/middle_level/request_maker.h"

namespace Morvale::Halcyn::Online {

/// Seals enciphered requests, and uploads the profile when the application goes to the background or quits.
class NetworkRequestMakerHalcynLevel final : public NetworkRequestMakerMiddleLevel {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool NeedsToWaitForTimeToBeSet(const RequestData& request) const override;
    std::optional<std::string> GetEncryptedJson(const std::string& json) const override;

    /// False when there is nothing to send.
    bool SendDataOnLeaving();

    bool leaving = false; ///< no frame follows in which a request could wait
};

} // namespace Morvale::Halcyn::Online
