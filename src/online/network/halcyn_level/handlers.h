/*
 * Declares the game's end of four network handlers. Their overrides are private, so other code
 * reaches them through the middle-level base types, as with the social handler's Instance().
 */
#pragma once

// The small handlers, tied to the game's dialogs, clock and profile.

#include "online/network/middle_level/error_handler.h"
#include "online/network/middle_level/key_value_handler.h"
#include "online/network/middle_level/social_handler.h"
#include "online/network/middle_level/time_handler.h"

namespace Morvale::Halcyn::Online {

class NetworkErrorHandlerHalcynLevel final : public NetworkErrorHandlerMiddleLevel {
    /// An unknown code shows the default error.
    bool DisplayError(std::string_view errorCode) override;
    void DisplayErrorFromKey(const std::string& errorKey, bool logWarning) override;
};

class NetworkTimeHandlerHalcynLevel final : public NetworkTimeHandlerMiddleLevel {
    // Nothing when the game's clock has no networked time to give.
    std::optional<Platform::UtcTime> GetGameNow() const override;
    void SetNetworkedNow(std::optional<Platform::UtcTime> now, bool log) override;
};

class NetworkKeyValueHandlerHalcynLevel final : public NetworkKeyValueHandlerMiddleLevel {
    // Both hooks run SetLastID, one when the profile loads and the other when it is being saved.
    void SetIdOnLoad() override;
    void SetIdOnSave() override;
};

class NetworkSocialHandlerHalcynLevel final : public NetworkSocialHandlerMiddleLevel {
    void DisplayWaiting(const std::string& key) override;
    void UndisplayWaiting() override;
    bool IDsAreConcordant(const std::string& socialID) const override;
    void SetSocialIdIntoSave(const std::string& socialID) override;
    // False means that the local data could not be kept aside and that nothing was replaced.
    bool ReinitSave() override;

    // Empty while no waiting dialog is open; set by DisplayWaiting and consumed by
    // UndisplayWaiting.
    Action CloseWaitingDialogBox;
};

} // namespace Morvale::Halcyn::Online
