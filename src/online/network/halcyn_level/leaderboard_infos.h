#pragma once

#include "data/difficulty/difficulty.h"

namespace Morvale::Halcyn::Online {

struct LeaderboardPlayer {
    static constexpr int noScore = -1;

    std::string nickname;
    std::array<int, allDifficultyLevels.size()> score{noScore, noScore, noScore, noScore}; ///< by difficulty
    bool isCurrentPlayer = false;
};

/// The rankings of every difficulty. Easy's is always empty.
struct LeaderboardInfos {
    struct SortedPlayers {
        std::vector<const LeaderboardPlayer*> players; ///< best first, never null
        int myRank = -1;                               ///< an index of `players`; -1 when the player is not there
    };

    std::array<SortedPlayers, allDifficultyLevels.size()> infos;
    std::shared_ptr<std::vector<LeaderboardPlayer>> rows; ///< what the rankings point to

    /// Of the server's text. A malformed row is skipped, as is one without a score; among equal scores the later row
    /// comes first. Safe on any thread.
    static std::shared_ptr<LeaderboardInfos> Rank(std::string_view leaderboard);

    bool Empty() const { return !rows || rows->empty(); }
    void RenameCurrentPlayer(const std::string& nickname);

    const SortedPlayers& Of(DifficultyIndex difficulty) const { return infos.at(difficulty.value); }

    // Of the current difficulty.
    const std::vector<const LeaderboardPlayer*>& Players() const { return Of(Difficulty::Current()).players; }
    int MyRank() const { return Of(Difficulty::Current()).myRank; }
};

} // namespace Morvale::Halcyn::Online
