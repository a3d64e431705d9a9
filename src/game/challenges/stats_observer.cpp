/*
 * Feeds the run's counters from two sides: events for stages, grazes, pickups, bonuses and bumps,
 * and a check on each frame for braking, time, distance and bounces. Both sides count only while
 * the game is active, and the frame side also waits for the first stage to begin. Challenge
 * counters go to the current run's stats, totals for the records to the temporary ones.
 */
#include "game/challenges/stats_observer.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_values.h"

namespace Morvale::Halcyn::Game {
namespace {

/// From the centre line, in world units.
constexpr float middleLanesReach = 1;

// Ties a bonus to its two counters through member pointers, so one function can serve every row of
// the table.
struct BonusCounters {
    BonusType type;
    IntRunStat RunStats::*fired;
    int TemporaryStats::*total;
};

constexpr std::array<BonusCounters, 5> bonusStats{{
    {BonusType::Magnet, &RunStats::magnetCollected, &TemporaryStats::compoundMagnetsUsed},
    {BonusType::Multiplicator, &RunStats::multiplicatorCollected, &TemporaryStats::compoundMultiplikatorsUsed},
    {BonusType::Shield, &RunStats::shieldCollected, &TemporaryStats::compoundShieldUsed},
    {BonusType::Slowmotion, &RunStats::slowmoCollected, &TemporaryStats::compoundSlowmosUsed},
    {BonusType::Shockwave, &RunStats::shockwaveCollected, &TemporaryStats::compoundShockwaveUsed},
}};

// The addition stops at the limit of int, so a very long run cannot wrap a counter round to a
// negative value.
void Count(IntRunStat RunStats::*counter, int amount = 1) {
    int& value = (AllStats::CurrentRun().*counter).single;
    value = SaturatingAdd(value, amount);
}

// A graze in slow motion counts twice over, once as a graze and once as a slow one.
void CountGraze() {
    Count(&RunStats::enemiesGrazed);
    ++AllStats::Temporary().compoundEnemiesGrazed;
    if (BonusValues::Values().slowmotionActive)
        Count(&RunStats::enemiesSlowGrazed);
}

void CountPickup(BonusType type, Object&) {
    if (IsRealBonus(type))
        return;
    // With a worth of 2, one coin adds 2 to the coins, 2 to the soft currency and, under a magnet,
    // 2 to the magneted coins.
    const int worth = BonusValues::Values().softMultiplicator;
    Count(&RunStats::coinsCollected, worth);
    Count(&RunStats::compoundCollectedSoft, worth);
    if (BonusValues::Values().magnetActive)
        Count(&RunStats::coinsMagneted, worth);
}

void CountBonus(BonusType type) {
    const auto counters = std::ranges::find(bonusStats, type, &BonusCounters::type);
    // A bonus without a row is left out of the overall bonus counts too, not just of its own.
    if (counters == bonusStats.end())
        return;
    Count(counters->fired);
    Count(&RunStats::bonusCollected);
    ++(AllStats::Temporary().*counters->total);
    ++AllStats::Temporary().compoundBonusUsed;
}

void CountBump() {
    if (BonusValues::Values().shockwaveActive)
        Count(&RunStats::enemiesShockBumped);
}

} // namespace

template <class Handler, class... Payload>
void StatsObserver::WhileActive(EventKey<Payload...> event, Handler handler) {
    // The game's state is tested when the event arrives, not when the handler is subscribed, so
    // one subscription serves the whole scene.
    Subscribe(*this, event, [count = BindHandler<Payload...>(*this, handler)](Payload... values) {
        if (AllStats::Temporary().GameActive)
            count(values...);
    });
}

void StatsObserver::OnFirstFrame() {
    Register(*this, Event::OnStageCompleted);
    WhileActive(Event::OnPlayerStage, &StatsObserver::OnPlayerStage);
    WhileActive(Event::OnNearEnemy, CountGraze);
    WhileActive(Event::OnSoftCollected, CountPickup);
    WhileActive(Event::OnBonusActivated, CountBonus);
    WhileActive(Event::OnShieldCollision, [] { Count(&RunStats::enemiesShieldBumped); });
    WhileActive(Event::OnEnemyBump, CountBump);
}

// Only the end of a stage is counted. The mark set at its beginning is not taken back, so time and
// distance also run between stages.
void StatsObserver::OnPlayerStage(bool begins) {
    if (begins) {
        begun = true;
        return;
    }
    Count(&RunStats::stageCompleted);
    ++AllStats::Temporary().compoundStagesReached;
    Invoke(*this, Event::OnStageCompleted);
}

void StatsObserver::OnFrame() {
    TemporaryStats& run = AllStats::Temporary();
    if (begun && run.GameActive) {
        CountBraking();
        CountTimeAndDistance();
        CountBounce();
    } else if (!ignoreBounceReset) {
        // A bounce reported while nothing is counted is dropped here, or the first counted frame
        // would take it for its own.
        run.BouncedThisFrame = false;
    }
}

// Counts the moment the brake goes on: holding it for 100 frames adds 1. The last state must be
// stored on each call, or a new press could not be told from a held one.
void StatsObserver::CountBraking() {
    TemporaryStats& run = AllStats::Temporary();
    if (run.Braking && !wasBraking) {
        Count(&RunStats::timesBraked);
        ++run.compoundTimesBraked;
    }
    wasBraking = run.Braking;
}

void StatsObserver::CountTimeAndDistance() {
    TemporaryStats& run = AllStats::Temporary();
    RunStats& stats = AllStats::CurrentRun();
    const float seconds = Time::Delta();
    const float deltaDistance = ToMeters(run.GroundSpeed * seconds);
    // The limit itself belongs to the middle: a position of 1 or -1 is in the middle, 1.5 is on
    // the edge.
    const bool onEdges = std::abs(run.PlayerXPosition) > middleLanesReach;

    run.compoundTime += seconds;
    run.compoundDistance += deltaDistance;
    stats.timeElapsed.single += seconds;
    if (run.DeadZoneFeedbackRate > 0)
        stats.timeUnderDeadZone.single += seconds;
    (run.Braking ? stats.timeBraking : stats.timeWithoutBraking).single += seconds;
    (run.Braking ? stats.distanceWhileBraking : stats.distanceWhileNotBraking).single += deltaDistance;
    (onEdges ? stats.timeOnEdges : stats.timeInMiddle).single += seconds;
    (onEdges ? stats.distanceOnEdges : stats.distanceOnMiddle).single += deltaDistance;
    // Summed from its two parts instead of being accumulated, so it agrees with them: 120 with the
    // brake and 380 without give 500.
    stats.totalDistance.single = stats.distanceWhileBraking.single + stats.distanceWhileNotBraking.single;
}

void StatsObserver::CountBounce() {
    // Reading and clearing in one step lets a report count once, whoever calls this first.
    if (std::exchange(AllStats::Temporary().BouncedThisFrame, false))
        Count(&RunStats::timesBounced);
}

} // namespace Morvale::Halcyn::Game
