/*
 * Requests the leaderboard, ranks the answer on another thread and publishes it through the hub.
 * Refresh leads to the post, then the answer passes through SortCR to UpdateLeaderboard, which
 * also records the player's best ranks. A renaming enters at that last step with the latest
 * result, without asking the server again.
 */
#include "online/network/halcyn_level/leaderboard_request.h"

#include "data/all_stats.h"
#include "menus/widgets/ui_rename_player.h"
#include "online/network/halcyn_level/response_handler.h"
#include "online/network/high_level/background_task.h"
#include "online/network/middle_level/network_manager.h"

namespace Morvale::Halcyn::Online {

using Hub = ResponseHandler<LeaderboardInfos>;

void GetLeaderboardRequestHalcynLevel::Refresh() {
    Hub::RequestUpdate([] { NetworkManagerHighLevel::MakeDefaultRequest(eRequest::GetLeaderboard); }, true);
}

void GetLeaderboardRequestHalcynLevel::OnWake() {
    Menus::UI_RenamePlayer::OnChangeNickName().Connect(
        *this, &GetLeaderboardRequestHalcynLevel::ChangeCurrentPlayerNicknameOnLeaderboard);
}

Fields GetLeaderboardRequestHalcynLevel::GetDefaultPostParams() const {
    // The leaderboard can be requested without an authenticated player; the post then names
    // nobody.
    if (!NetworkManagerMiddleLevel::IsAuthenticated())
        return {};
    return {{"playerID", NetworkManagerMiddleLevel::PlayerID()}};
}

void GetLeaderboardRequestHalcynLevel::OnSuccessGetDictionary(Fields&& response, const Parameters&) {
    // One sort runs at a time, and an answer that arrives during it is dropped.
    if (isSortingList)
        Log::Warning("Already sorting the leaderboard list");
    else
        StartRoutine(SortCR(std::move(response.At("leaderboard"))));
}

void GetLeaderboardRequestHalcynLevel::OnFail(const Parameters&) {
    Hub::OnRequestFailed();
}

Routine GetLeaderboardRequestHalcynLevel::SortCR(std::string leaderboard) {
    // The view points into the coroutine's own parameter, which lives across the wait. Taking the
    // text by reference could leave the other thread reading freed memory.
    auto sorted = std::async(std::launch::async, LeaderboardInfos::Rank, std::string_view(leaderboard));
    isSortingList = true;
    co_await WhenReady(sorted);
    // Cleared before get(), which rethrows what the ranking threw; otherwise one failure would
    // block every later sort.
    isSortingList = false;
    latest = sorted.get();
    UpdateLeaderboard();
}

void GetLeaderboardRequestHalcynLevel::UpdateLeaderboard() const {
    for (const DifficultyLevel level : allDifficultyLevels) {
        const int rank = latest->Of(level).myRank;
        auto& best = AllStats::RecordStats().highestRank[level];
        // A smaller rank is better: a best of 4 becomes 2 when the player is now at 2. The -1 of
        // an absent player is ignored.
        if (rank >= 0 && (best == RecordStats::noRank || rank < best))
            best = rank;
    }
    Hub::OnRequestSuccess(latest);
}

void GetLeaderboardRequestHalcynLevel::ChangeCurrentPlayerNicknameOnLeaderboard() {
    if (!latest || latest->Empty())
        return;
    latest->RenameCurrentPlayer(AllStats::Global().PlayerName.Value());
    // Publishes the same object again so that the hub passes on the new name.
    UpdateLeaderboard();
}

} // namespace Morvale::Halcyn::Online
