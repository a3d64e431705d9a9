#pragma once

#include "online/network/halcyn_level/game_requests.h"
#include "online/network/halcyn_level/leaderboard_infos.h"

namespace Morvale::Halcyn::Online {

/// Fetches every player's best scores, ranks them on another thread, and publishes them through
/// `ResponseHandler<LeaderboardInfos>`. That thread shares nothing: it takes the text and hands back the rankings.
class GetLeaderboardRequestHalcynLevel final : public NetworkRequestHalcynLevel {
public:
    /// Asks for the leaderboard, whatever the cool-down.
    static void Refresh();

    /// Publishes the last result again with the profile's nickname in the player's row.
    void ChangeCurrentPlayerNicknameOnLeaderboard();

    void OnWake() override;

private:
    Fields GetDefaultPostParams() const override;
    std::vector<std::string> AnswerKeys() const override { return {"leaderboard"}; }
    void OnSuccessGetDictionary(Fields&& response, const Parameters&) override;
    void OnSuccess(const Fields& response, const Parameters&) override { OnSuccessGetDictionary(Fields(response), {}); }
    void OnFail(const Parameters&) override;

    Routine SortCR(std::string leaderboard);
    void UpdateLeaderboard() const;

    std::shared_ptr<LeaderboardInfos> latest;
    bool isSortingList = false;
};

} // namespace Morvale::Halcyn::Online
