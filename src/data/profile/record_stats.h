#pragma once

#include "data/stats/ordered_map.h"
#include "data/stats/saveable_stat.h"
#include "data/stats/stat_list.h"

#include <vector>

namespace Morvale::Halcyn::Data {

/// The statistics of one finished run.
struct RunData {
    int score = 0;
    float timespent = 0;       ///< seconds
    float distanceCovered = 0; ///< metres
    float averageSpeed = 0;    ///< metres a second
    int timesBraked = 0;
    int stagesReached = 0;
    int enemiesGrazed = 0;
    int coinsCollected = 0;
    int bonusUsed = 0;
    int multiplikatorsUsed = 0;
    int magnetsUsed = 0;
    int shieldsUsed = 0;
    int slowmosUsed = 0;
    int shockwavesUsed = 0;
    bool usedRevive = false;

    bool operator==(const RunData&) const = default;
};

struct RecordInt : PerDifficultyStat<EditableStat<int>> {
    void Reset(int resetValue);
};

struct RecordFloat : PerDifficultyStat<EditableStat<float>> {
    void Reset();
};

struct RecordData : PerDifficultyStat<EditableStat<RunData>> {
    const RunData& GetRunData(DifficultyIndex difficulty) const { return (*this)[difficulty].Value(); }
};

/// The seconds of every run of one difficulty, by ship.
class RecordPlayTimeByShip : public SaveableStat<OrderedMap<std::string, std::vector<float>>> {
public:
    /// The ship must be there.
    const std::vector<float>& operator[](const std::string& ship) const { return value.At(ship); }
    void Set(const std::string& ship, std::vector<float> durations);
    bool ContainKey(const std::string& ship) const { return value.Contains(ship); }
    std::vector<std::string> Keys() const;

    /// Requests no save.
    void Add(const std::string& ship, float seconds);
    void Reset();

    /// The ship flown longest, the earlier one of a tie; "-" when none was.
    std::string GetFavouriteShip() const;
    /// The longest single run.
    float GetBestPlayTime() const;
    float GetDifficultyPlayTime() const;
};

struct RecordPlayTimeShipPerDifficulty : PerDifficultyStat<RecordPlayTimeByShip> {
    /// Empties the difficulties below that number.
    void Reset(int maxDifficulty);
};

/// The record book, by difficulty.
class RecordStats final : public StatList {
public:
    static constexpr int noRank = -1;

    RecordInt runsPlayed;
    RecordInt softCollected;
    RecordInt highestScore;
    RecordInt highestRank;    ///< the best, so the lowest, leaderboard rank
    RecordFloat distance;     ///< metres, of all runs
    RecordFloat longestRun;   ///< seconds
    RecordData runData;       ///< of the run with the highest score
    bool rankIsFixed = false; ///< the one-time repair of `highestRank` has been made
    RecordPlayTimeShipPerDifficulty recordPlayTimeShipPerDifficulty;

    void UpdateEndOfRun(DifficultyIndex difficulty, int softColleted, int score, float runDistance,
                        const std::string& shipName, float runTime);

    /// Of the run just played.
    static RunData GetRunData(DifficultyIndex difficulty);

    float GetGlobalPlayTime() const;
    int GetGlobalSoftCollected() const;
    float GetGlobalDistance() const;

    /// Keeps `runData` and the play times.
    void ResetValues() override;
    void FlushValues() override {}

    std::string ToString() const;
    std::string RecordPlayTimeShipPerDifficultyToString(DifficultyIndex difficulty) const;
};

} // namespace Morvale::Halcyn::Data
