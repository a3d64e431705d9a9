#pragma once

#include "online/network/middle_level/network_request.h"

namespace MorvaleTools::Network {

/// Applies what `GetData` brings to the profile.
class NetworkGiftHandlerMiddleLevel : public Singleton<NetworkGiftHandlerMiddleLevel> {
public:
    /// Whether the server's copy, the gifts and the forced data can all be read.
    virtual bool CanHandle(const ServerContent& content) const = 0;
    /// The server sends a gift once, so it is noted on the device until `HandleGifts` has paid it. Gives the text of
    /// all that is owed, with what an earlier start left unpaid.
    virtual std::string OweGifts(const std::string& giftsString) = 0;
    /// Forced data, too, are sent once, and are noted in the same way until `HandleGifts` has applied them. Gives the
    /// text of all that is still to apply, the newest value of each key.
    virtual std::string OweForcedData(const std::string& forcedData) = 0;
    /// With `loadDistantData` the server's copy first takes the profile's place.
    virtual void HandleGifts(bool loadDistantData, const ServerContent& content) = 0;
};

} // namespace MorvaleTools::Network
