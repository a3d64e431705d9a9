/*
 * Keeps the record book of each difficulty and derives the totals across them. UpdateEndOfRun
 * takes in a finished run, and when the score beats the record it also copies the run's details
 * from the shared statistics through GetRunData. Play times are kept as one entry a run under the
 * ship's name, and the favourite ship and the play time totals are worked out from these lists
 * when asked for.
 */
#include "data/profile/record_stats.h"

#include "data/all_stats.h"

#include <fmt/format.h>

#include <numeric>

namespace Morvale::Halcyn::Data {
namespace {

float Sum(const std::vector<float>& durations) {
    // The start value sets the type of the sum: from a plain 0 each step would be cut to an int,
    // and 0.6 + 0.6 would give 0.
    return std::accumulate(durations.begin(), durations.end(), 0.0f);
}

} // namespace

void RecordInt::Reset(int resetValue) {
    value.fill(resetValue);
}

void RecordFloat::Reset() {
    value.fill(0.0f);
}

void RecordPlayTimeByShip::Set(const std::string& ship, std::vector<float> durations) {
    value[ship] = std::move(durations);
    Save();
}

std::vector<std::string> RecordPlayTimeByShip::Keys() const {
    std::vector<std::string> ships;
    for (const auto& [ship, durations] : value)
        ships.push_back(ship);
    return ships;
}

void RecordPlayTimeByShip::Add(const std::string& ship, float seconds) {
    value[ship].push_back(seconds);
}

void RecordPlayTimeByShip::Reset() {
    SetValue({});
}

std::string RecordPlayTimeByShip::GetFavouriteShip() const {
    std::string favourite = "-";
    float longest = 0;
    for (const auto& [ship, durations] : value) {
        // Totals are compared, not single runs: 30 and 40 seconds in one ship beat a single 60 in
        // another. A total of 0 never replaces the dash.
        if (const float flown = Sum(durations); flown > longest) {
            favourite = ship;
            longest = flown;
        }
    }
    return favourite;
}

float RecordPlayTimeByShip::GetBestPlayTime() const {
    float best = 0;
    for (const auto& [ship, durations] : value)
        for (const float seconds : durations)
            best = std::max(best, seconds);
    return best;
}

float RecordPlayTimeByShip::GetDifficultyPlayTime() const {
    float total = 0;
    for (const auto& [ship, durations] : value)
        total += Sum(durations);
    return total;
}

void RecordPlayTimeShipPerDifficulty::Reset(int maxDifficulty) {
    for (int difficulty = 0; difficulty < maxDifficulty; ++difficulty)
        (*this)[difficulty].Reset();
}

// Call it while the temporary and run statistics still hold this run, because GetRunData reads
// them and not the parameters.
void RecordStats::UpdateEndOfRun(DifficultyIndex difficulty, int softColleted, int score, float runDistance,
                                 const std::string& shipName, float runTime) {
    runsPlayed[difficulty] = SaturatingAdd(runsPlayed[difficulty], 1);
    softCollected[difficulty] = SaturatingAdd(softCollected[difficulty], softColleted);
    // An equal score keeps the older run's data, and a run that scores 0 against a record of 0
    // stores none.
    if (highestScore[difficulty] < score) {
        highestScore[difficulty] = score;
        runData[difficulty] = GetRunData(difficulty);
        AllStats::UtilsStats().hasBeatenHighScore = true;
    }
    if (runTime > longestRun[difficulty])
        longestRun[difficulty] = runTime;
    distance[difficulty] = distance[difficulty] + runDistance;
    // Every run is added, not just a record one, as the play time totals come from these entries
    // alone.
    recordPlayTimeShipPerDifficulty[difficulty].Add(shipName, runTime);
}

RunData RecordStats::GetRunData(DifficultyIndex difficulty) {
    const TemporaryStats& run = AllStats::Temporary();
    // The initialisers must follow the order of the fields in RunData, or this does not compile.
    // The average speed allows for a run of no time: 1200 metres in 60 seconds give 20, while 0
    // seconds give 0.
    return {
        .score = run.compoundScore,
        .timespent = run.compoundTime,
        .distanceCovered = run.compoundDistance,
        .averageSpeed = run.compoundTime > 0 ? run.compoundDistance / run.compoundTime : 0,
        .timesBraked = run.compoundTimesBraked,
        .stagesReached = run.compoundStagesReached,
        .enemiesGrazed = run.compoundEnemiesGrazed,
        .coinsCollected = AllStats::Run()[difficulty].compoundCollectedSoft.single,
        .bonusUsed = run.compoundBonusUsed,
        .multiplikatorsUsed = run.compoundMultiplikatorsUsed,
        .magnetsUsed = run.compoundMagnetsUsed,
        .shieldsUsed = run.compoundShieldUsed,
        .slowmosUsed = run.compoundSlowmosUsed,
        .shockwavesUsed = run.compoundShockwaveUsed,
        .usedRevive = run.HasRevived,
    };
}

float RecordStats::GetGlobalPlayTime() const {
    float total = 0;
    for (const RecordPlayTimeByShip& times : recordPlayTimeShipPerDifficulty.Value())
        total += times.GetDifficultyPlayTime();
    return total;
}

int RecordStats::GetGlobalSoftCollected() const {
    return std::accumulate(softCollected.Value().begin(), softCollected.Value().end(), 0, SaturatingAdd);
}

float RecordStats::GetGlobalDistance() const {
    return std::accumulate(distance.Value().begin(), distance.Value().end(), 0.0f);
}

void RecordStats::ResetValues() {
    runsPlayed.Reset(0);
    softCollected.Reset(0);
    highestScore.Reset(0);
    // A lower rank is better, so an unset one has its own mark, -1, rather than 0.
    highestRank.Reset(noRank);
    distance.Reset();
    longestRun.Reset();
    rankIsFixed = false;
}

std::string RecordStats::ToString() const {
    std::string text;
    for (const DifficultyLevel level : allDifficultyLevels)
        text += fmt::format(
            "Difficulty {0} :: RunsPlayed {1}, SoftCollected {2}, HighestRank : {3}, Distance {4}\n{5}\n",
            static_cast<int>(level), runsPlayed[level].ToString(), softCollected[level].ToString(),
            highestRank[level].ToString(), distance[level].ToString(), RecordPlayTimeShipPerDifficultyToString(level));
    return text;
}

std::string RecordStats::RecordPlayTimeShipPerDifficultyToString(DifficultyIndex difficulty) const {
    std::string text = "Dico => \n";
    // Lists the time of each run, separated by spaces, not their sum.
    for (const auto& [ship, durations] : recordPlayTimeShipPerDifficulty[difficulty].Value())
        text += fmt::format("Ship : {0}, TimePlayed : {1}\n", ship, fmt::join(durations, " "));
    return text;
}

} // namespace Morvale::Halcyn::Data
