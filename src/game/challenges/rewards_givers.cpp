/*
 * Adds up what completed challenges are worth and hands it over for payment. The pending amounts
 * live in the current run's stats, so every giver works on the same ones. RunRewardsGiver spreads
 * the work over a run, adding at each completed challenge and paying at the end, while
 * CalculateAndGiveRewards does it all in one call.
 */
#include "game/challenges/rewards_givers.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/challenge.h"
#include "game/challenges/challenge_completion_checker.h"

namespace Morvale::Halcyn::Game {
namespace {

struct LastGiver {
    Ref<ChallengeRewardsGiver> instance;
};

// Kept outside the run's stats, so the figures can still be read once those are flushed.
struct LastPayment {
    int soft = 0, hard = 0, energy = 0, level = 0;
};

} // namespace

// A giver must have woken before this is called, as the reference is taken without a check.
ChallengeRewardsGiver& ChallengeRewardsGiver::Instance() {
    return *Global<LastGiver>().instance;
}

int& ChallengeRewardsGiver::softEarned() {
    return AllStats::CurrentRun().softReward.single;
}

int& ChallengeRewardsGiver::hardEarned() {
    return AllStats::CurrentRun().hardReward.single;
}

int& ChallengeRewardsGiver::energyEarned() {
    return AllStats::CurrentRun().energyReward.single;
}

int& ChallengeRewardsGiver::levelEarned() {
    return AllStats::CurrentRun().levelReward.single;
}

int ChallengeRewardsGiver::softEarnedLast() {
    return Global<LastPayment>().soft;
}

int ChallengeRewardsGiver::hardEarnedLast() {
    return Global<LastPayment>().hard;
}

int ChallengeRewardsGiver::energyEarnedLast() {
    return Global<LastPayment>().energy;
}

int ChallengeRewardsGiver::levelEarnedLast() {
    return Global<LastPayment>().level;
}

float ChallengeRewardsGiver::softMultiplier() {
    return Difficulty::GetData<ChallengeObjectives>().rewards.softMultiplier;
}

int ChallengeRewardsGiver::RewardLevel() {
    return AllStats::Global().playerLevel[Difficulty::Current()];
}

void ChallengeRewardsGiver::OnWake() {
    Global<LastGiver>().instance = *this;
}

void ChallengeRewardsGiver::CalculateChallengeRewards() {
    if (!Challenge::CurrentIsCompleted())
        return;
    const ChallengeReward& rewards = Challenge::current()->Rewards;
    // With level 4 saved, a second challenge in the same run is still priced at 4, though
    // levelEarned already stands at 1.
    const int level = RewardLevel();
    softEarned() = SaturatingAdd(softEarned(), rewards.GetSoftReward(level));
    hardEarned() = SaturatingAdd(hardEarned(), rewards.GetHardReward(level));
    // Energy is set and not summed: the latest challenge decides it, and one whose last objective
    // was bought makes it 0.
    energyEarned() = ChallengeCompletionChecker::lastObjectiveHasBeenBought() ? 0 : rewards.GetEnergyReward(level);
    levelEarned() = SaturatingAdd(levelEarned(), 1);
    InvokeUnmanaged(Event::OnLevelEarned);
}

void ChallengeRewardsGiver::GiveRewards() {
    AllStats::CurrentRun().GiveRewards(Difficulty::Current(), softMultiplier());
}

void ChallengeRewardsGiver::CalculateAndGiveRewards() {
    CalculateRunRewards();
    CalculateChallengeRewards();
    // Taken after both calculations, so that it is complete, and before the payment, which clears
    // what is pending.
    Global<LastPayment>() = {softEarned(), hardEarned(), energyEarned(), levelEarned()};
    GiveRewards();
}

// This route does not pass through CalculateAndGiveRewards, so the figures of the last payment
// stay as they were.
void RunRewardsGiver::OnFirstFrame() {
    Subscribe(*this, Event::OnChallengeCompleted, &RunRewardsGiver::CalculateChallengeRewards);
    Subscribe(*this, Event::OnRunEnd, &RunRewardsGiver::GiveRewards);
}

} // namespace Morvale::Halcyn::Game
