#pragma once

#include "online/network/middle_level/network_request.h"

namespace MorvaleTools::Network {

/// Applies what `GetData` brings to the profile.
class NetworkGiftHandlerMiddleLevel : public Singleton<NetworkGiftHandlerMiddleLevel> {
public:
    /// Whether the server's copy, the gifts and the forced data can all be read.
    virtual bool CanHandle(const ServerContent& content) const = 0;
    /// With `loadDistantData` the server's copy first takes the profile's place.
    virtual void HandleGifts(bool loadDistantData, const ServerContent& content) = 0;
};

} // namespace MorvaleTools::Network
