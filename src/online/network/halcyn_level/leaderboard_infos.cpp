/*
 * Parses the server's text into rows, then sorts, for each difficulty after the first, pointers
 * into those rows. The rankings share the rows, so the vector must not grow or be reordered once
 * they are built. Changing a nickname in place is fine, as the order depends on scores and
 * positions alone.
 */
#include "online/network/halcyn_level/leaderboard_infos.h"

#include "framework/utils/string_utils.h"
#include "online/network/high_level/utils_network.h"

namespace Morvale::Halcyn::Online {
namespace {

/// The higher score first and, of two equal ones, the row that comes later in the answer.
struct LeaderboardComparer {
    DifficultyIndex difficulty;

    /// Both point into the same rows.
    bool operator()(const LeaderboardPlayer* x, const LeaderboardPlayer* y) const {
        // Within one vector a later row has a higher address, so the pointer settles equal scores.
        // Rows scoring 50, 70 and 50 are ranked second, third, first.
        return std::pair(x->score[difficulty.value], x) > std::pair(y->score[difficulty.value], y);
    }
};

/// Of "nickname;easy;normal;hard;extreme;mark".
std::optional<LeaderboardPlayer> ParseRow(std::string_view row) {
    constexpr std::size_t longestNickname = 64; // bytes; far more than any that the game lets a player choose
    LeaderboardPlayer player;
    auto fields = StringUtils::Split(row, ';');
    // Six fields: the nickname, four scores and the mark. The scores therefore start at index 1.
    if (fields.size() != player.score.size() + 2 || fields.front().size() > longestNickname)
        return std::nullopt;

    for (std::size_t i = 0; i < player.score.size(); ++i) {
        const auto score = UtilsNetwork::ParseInt(fields[i + 1]);
        if (!score)
            return std::nullopt;
        player.score[i] = *score;
    }
    // At least one score must differ from -1, so a board on which nobody has scored counts as
    // empty.
    if (player.score == LeaderboardPlayer().score)
        return std::nullopt;
    player.nickname = std::move(fields.front());
    player.isCurrentPlayer = UtilsNetwork::ConvertStringToBool(fields.back());
    return player;
}

LeaderboardInfos::SortedPlayers RankBy(const std::vector<LeaderboardPlayer>& rows, DifficultyIndex difficulty) {
    LeaderboardInfos::SortedPlayers sorted;
    auto& players = sorted.players;
    // The reference matters: a copy would leave the stored pointer dangling after each turn.
    for (const LeaderboardPlayer& row : rows)
        if (row.score[difficulty.value] != LeaderboardPlayer::noScore)
            players.push_back(&row);
    std::ranges::sort(players, LeaderboardComparer{difficulty});

    // The rank counts from zero, so the best player has 0.
    if (const auto me = std::ranges::find(players, true, &LeaderboardPlayer::isCurrentPlayer); me != players.end())
        sorted.myRank = static_cast<int>(me - players.begin());
    return sorted;
}

} // namespace

std::shared_ptr<LeaderboardInfos> LeaderboardInfos::Rank(std::string_view leaderboard) {
    auto result = std::make_shared<LeaderboardInfos>();
    result->rows = std::make_shared<std::vector<LeaderboardPlayer>>();
    for (const auto row : leaderboard | std::views::split('|'))
        if (auto player = ParseRow({row.begin(), row.end()}))
            result->rows->push_back(std::move(*player));
    // Starts only when all rows are in, since a growing vector may move its elements and
    // invalidate the pointers. The first difficulty is skipped and keeps an empty list with rank
    // -1.
    for (const DifficultyIndex difficulty : allDifficultyLevels | std::views::drop(1))
        result->infos[difficulty.value] = RankBy(*result->rows, difficulty);
    return result;
}

void LeaderboardInfos::RenameCurrentPlayer(const std::string& nickname) {
    for (LeaderboardPlayer& player : *rows)
        if (player.isCurrentPlayer)
            player.nickname = nickname;
}

} // namespace Morvale::Halcyn::Online
