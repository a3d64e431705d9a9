#pragma once

// The game's small requests.

#include "data/difficulty/difficulty_level.h"
#include "online/network/middle_level/network_request.h"

namespace Morvale::Halcyn::Online {

class NetworkRequestHalcynLevel : public NetworkRequestMiddleLevel {};

class TestRequestHalcynLevel final : public NetworkRequestHalcynLevel {
    Fields GetDefaultPostParams() const override { return {{"test1", "yolo"}, {"test2", "yala"}}; }
    std::vector<std::string> AnswerKeys() const override { return {"output1", "output2"}; }
    void OnSuccess(const Fields& response, const Parameters&) override;
};

/// The caller adds "fileContent".
class ReportBugRequestHalcynLevel final : public NetworkRequestHalcynLevel {
    Fields GetDefaultPostParams() const override;
    void OnSuccess(const Fields&, const Parameters&) override {}
};

class SendRunDataRequestHalcynLevel final : public NetworkRequestHalcynLevel {
public:
    /// Sends the profile's best score of that difficulty, with the run that made it.
    static void SendRecord(DifficultyLevel difficulty);

private:
    Fields GetDefaultPostParams() const override;
    std::vector<std::string> AnswerKeys() const override { return {"changed"}; }
    void OnSuccess(const Fields& response, const Parameters&) override;
};

class ChangeNicknameRequestHalcynLevel final : public NetworkRequestHalcynLevel {
public:
    /// Sends nothing for a player who has not connected yet: the next connection does.
    void ChangeNickname();

    void OnWake() override;

private:
    Fields GetDefaultPostParams() const override;
    void OnSuccess(const Fields&, const Parameters&) override;
};

} // namespace Morvale::Halcyn::Online
