/*
 * Ties each counter to its label and its field in one table, and pays a run's rewards into the
 * profile. Lookup, flushing and resetting go through that table, whose last rows are the rewards
 * that FlushValues and ResetValues leave alone. GiveRewards adds the rewards to the profile and
 * then clears them, so MakeTutorialEnd has to come before it to hold back energy and levels.
 */
#include "data/profile/run_stats.h"

#include "data/all_stats.h"
#include "data/profile/stats_names_list.h"

namespace Morvale::Halcyn::Data {
namespace {

using namespace StatsNamesList;

// The type of the field chooses between the two overloads, and each leaves the other pointer null,
// which is what In tests.
constexpr RunStats::Counter Row(std::string_view name, std::string_view label, FloatRunStat RunStats::*member) {
    return {name, label, member, nullptr};
}

constexpr RunStats::Counter Row(std::string_view name, std::string_view label, IntRunStat RunStats::*member) {
    return {name, label, nullptr, member};
}

// The order matters: AllRunStats and ResetRewards split the table by position. A new counter goes
// above softReward; a new reward goes at the end, with rewardCount raised. A field of RunStats
// with no row here is neither found by label nor flushed or reset.
constexpr std::array counters{
    Row("distanceWhileBraking", STAT_DISTANCE_BRAKING, &RunStats::distanceWhileBraking),
    Row("distanceWhileNotBraking", STAT_DISTANCE_NORMAL, &RunStats::distanceWhileNotBraking),
    Row("distanceOnEdges", STAT_TOTAL_DISTANCE_EDGE_LANES, &RunStats::distanceOnEdges),
    Row("distanceOnMiddle", STAT_TOTAL_DISTANCE_MIDDLE_LANES, &RunStats::distanceOnMiddle),
    Row("totalDistance", STAT_TOTAL_DISTANCE, &RunStats::totalDistance),
    Row("timeOnEdges", STAT_TIME_EDGE_LANES, &RunStats::timeOnEdges),
    Row("timeInMiddle", STAT_TIME_MIDDLE_LANES, &RunStats::timeInMiddle),
    Row("timeBraking", STAT_TIME_BRAKING, &RunStats::timeBraking),
    Row("timeWithoutBraking", STAT_TIME_WITHOUT_BRAKING, &RunStats::timeWithoutBraking),
    Row("timeElapsed", STAT_TIME_ELAPSED, &RunStats::timeElapsed),
    Row("timeUnderDeadZone", STAT_TIME_DEAD_ZONE, &RunStats::timeUnderDeadZone),
    Row("coinsCollected", STAT_COINS_COLLECTED, &RunStats::coinsCollected),
    Row("coinsMagneted", STAT_COINS_MAGNETED, &RunStats::coinsMagneted),
    Row("enemiesGrazed", STAT_ENEMIES_GRAZED, &RunStats::enemiesGrazed),
    Row("enemiesShieldBumped", STAT_ENEMIES_SHIELDBUMPED, &RunStats::enemiesShieldBumped),
    Row("enemiesShockBumped", STAT_ENEMIES_SHOCKBUMPED, &RunStats::enemiesShockBumped),
    Row("enemiesSlowGrazed", STAT_ENEMIES_SLOWGRAZED, &RunStats::enemiesSlowGrazed),
    Row("score", STAT_SCORE, &RunStats::score),
    Row("bonusCollected", STAT_BONUS_COLLECTED, &RunStats::bonusCollected),
    Row("magnetCollected", STAT_MAGNET_COLLECTED, &RunStats::magnetCollected),
    Row("multiplicatorCollected", STAT_MULTIPLICATOR_COLLECTED, &RunStats::multiplicatorCollected),
    Row("shieldCollected", STAT_SHIELD_COLLECTED, &RunStats::shieldCollected),
    Row("shockwaveCollected", STAT_SHOCKWAVE_COLLECTED, &RunStats::shockwaveCollected),
    Row("slowmoCollected", STAT_SLOWMO_COLLECTED, &RunStats::slowmoCollected),
    Row("timesBounced", STAT_TIMES_BOUNCED, &RunStats::timesBounced),
    Row("timesBraked", STAT_TIMES_BRAKED, &RunStats::timesBraked),
    Row("stageCompleted", STAT_STAGES_COMPLETED, &RunStats::stageCompleted),
    Row("tutorialLeftTurn", TUTORIAL_TURN_LEFT, &RunStats::tutorialLeftTurn),
    Row("tutorialRightTurn", TUTORIAL_TURN_RIGHT, &RunStats::tutorialRightTurn),
    Row("tutorialBrake", TUTORIAL_BRAKE, &RunStats::tutorialBrake),
    Row("tutorialAvoidEnemy", TUTORIAL_AVOID_ENEMY, &RunStats::tutorialAvoidEnemy),
    Row("softReward", REWARDS_SOFT, &RunStats::softReward),
    Row("compoundCollectedSoft", REWARDS_SOFT_COLLECTED, &RunStats::compoundCollectedSoft),
    Row("hardReward", REWARDS_HARD, &RunStats::hardReward),
    Row("energyReward", REWARDS_ENERGY, &RunStats::energyReward),
    Row("levelReward", REWARDS_LEVEL, &RunStats::levelReward),
};

/// The rewards are the last rows.
constexpr std::size_t rewardCount = 5;

} // namespace

// The rows hold pointers to members, not addresses, so the one table serves each RunStats object.
IRunStat& RunStats::Counter::In(RunStats& stats) const {
    if (floatMember)
        return stats.*floatMember;
    return stats.*intMember;
}

std::span<const RunStats::Counter> RunStats::Counters() {
    return counters;
}

IRunStat* RunStats::FindByLabel(std::string_view label) {
    const auto row = std::ranges::find(counters, label, &Counter::label);
    // The pointer leads into this object and must not outlive it.
    return row == counters.end() ? nullptr : &row->In(*this);
}

std::vector<IRunStat*> RunStats::AllRunStats() {
    std::vector<IRunStat*> stats;
    for (const Counter& counter : Counters().first(counters.size() - rewardCount))
        stats.push_back(&counter.In(*this));
    return stats;
}

void RunStats::FlushValues() {
    for (IRunStat* stat : AllRunStats())
        stat->Flush();
}

void RunStats::ResetValues() {
    for (IRunStat* stat : AllRunStats())
        stat->Reset();
}

void RunStats::ResetRewards() {
    for (const Counter& counter : Counters().last(rewardCount))
        counter.In(*this).Reset();
}

void RunStats::ResetAll() {
    ResetValues();
    ResetRewards();
}

void RunStats::GiveRewards(DifficultyIndex difficulty, float multiplier) {
    GlobalStats& global = AllStats::Global();

    // Only what was picked up is multiplied, and the fraction is dropped: 15 coins at 1.5 count as
    // 22. With a reward of 100 that makes 122, or 244 when BonusSoft is 2.
    const int pickedUp = TruncateToInt(static_cast<float>(compoundCollectedSoft.single) * multiplier);
    // Held as a double, so that doubling a sum near the int limit does not overflow before
    // TruncateToInt.
    const double softEarned = SaturatingAdd(softReward.single, pickedUp);
    global.SoftCurrency.Gain(TruncateToInt(global.BonusSoft() * softEarned));
    global.HardCurrency.Gain(hardReward.single);

    // The shop sells energy above the maximum: only the gain is capped.
    const int refilled = std::min(SaturatingAdd(global.Energy, energyReward.single), global.EnergyMax.Value());
    // With a maximum of 10, 8 plus 3 gives 10, while 12 plus 3 stays 12.
    global.Energy = std::max(global.Energy.Value(), refilled);

    global.playerLevel.AddLevel(difficulty, levelReward.single);
    // Comes last, since the lines above read the rewards. It also clears the soft currency picked
    // up, which RecordStats::GetRunData reads as coinsCollected, so a run has to be recorded
    // before it is paid.
    ResetRewards();
}

void RunStats::MakeTutorialEnd() {
    energyReward.Reset();
    levelReward.Reset();
    // Set, not added; with levelReward cleared, a later GiveRewards adds nothing to it.
    AllStats::Global().playerLevel[DifficultyLevel::Easy] = 1;
}

} // namespace Morvale::Halcyn::Data
