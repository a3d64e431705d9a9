/*
 * Ties the middle-level save requests to this game's profile: one class uploads it, one reads the
 * server's copy, and one applies the values that the server imposes.
 */
#pragma once

#include "online/network/middle_level/save_requests.h"

namespace Morvale::Halcyn::Online {

// The overrides are private here, so they are reached through the base type, whose own access
// rules apply.
class SendDataRequestHalcynLevel final : public SendDataRequestMiddleLevel {
    std::string CreateSaveContent() const override;
    int GetLocalTimeStamp() const override;
    Fields GetDefaultPostParams() const override;
    void OnSuccess(const Fields& response, const Parameters& parameters) override;
};

class GetDataRequestHalcynLevel final : public GetDataRequestMiddleLevel {
    std::vector<std::string> AnswerKeys() const override;
    void HandleContent(const Fields& response, const Parameters& parameters) override;
};

class GetForcedDataRequestHalcynLevel final : public GetForcedDataRequestMiddleLevel {
public:
    /// As a forced nickname, it lets the player choose their own again.
    static constexpr std::string_view keywordUnforceNickname = "/";

    void HandleForcedData(const Fields& forcedData) override;
};

} // namespace Morvale::Halcyn::Online
