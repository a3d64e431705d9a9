/*
 * Watches the current challenge and tells the game when its objectives are met. CheckCompletion
 * visits the slots; CheckSlot marks and records an objective that has just been met, and
 * FireEvents announces it or the whole challenge. A met challenge is reset when the game ends,
 * when the player confirms it or at the next stage transition, and in the last two cases a new one
 * is made. Purchase settings and the last purchase live in a global, where the static getters read
 * them.
 */
#include "game/challenges/challenge_completion_checker.h"

#include "data/all_stats.h"
#include "data/profile/stats_names_list.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/challenge.h"
#include "game/challenges/challenge_maker.h"
#include "game/challenges/rewards_givers.h"
#include "game/tutorial/tutorial.h"

namespace Morvale::Halcyn::Game {
namespace {

struct Purchases {
    bool allowed = false;
    MathExpression priceFormula;
    bool completedLastChallenge = false;
};

const RunStats::Counter* FindNamedStat(std::string_view name) {
    if (name == StatsNamesList::STAT_TIMES_BRAKED || name.starts_with("REWARD"))
        return nullptr;
    const auto counters = RunStats::Counters();
    const auto found = std::ranges::find(counters, name, &RunStats::Counter::label);
    return found == counters.end() ? nullptr : &*found;
}

std::function<float(int)> MakeProgressFunction(const ChallengeObjective& objective) {
    const RunStats::Counter* counter = FindNamedStat(objective.statListenedTo);
    if (!counter) {
        // The objective's progress then stays at zero.
        Log::Error("The objective \"{}\" listens to no statistic", objective.name);
        return [](int) { return 0.0f; };
    }
    return [counter, multiRun = objective.HasFlag(ChallengeFlags::MultiRun)](int goal) {
        // A goal of zero or less reads as full progress and is kept out of Progress.
        return goal <= 0 ? 1 : counter->In(AllStats::CurrentRun()).Progress(static_cast<float>(goal), multiRun);
    };
}

} // namespace

bool ChallengeCompletionChecker::ObjectivesCanBeBought() {
    return Global<Purchases>().allowed;
}

const MathExpression& ChallengeCompletionChecker::ObjectivesPriceFormula() {
    return Global<Purchases>().priceFormula;
}

bool ChallengeCompletionChecker::lastObjectiveHasBeenBought() {
    return Global<Purchases>().completedLastChallenge;
}

bool ChallengeCompletionChecker::IsNamedStat(std::string_view name) {
    return FindNamedStat(name) != nullptr;
}

float ChallengeCompletionChecker::ProgressOf(ChallengeObjective& objective) {
    // The statistic is looked up once and the result kept, while Goal is passed on each call, so a
    // changed goal counts at once.
    if (!objective.GetProgress)
        objective.GetProgress = MakeProgressFunction(objective);
    return objective.GetProgress(objective.Goal);
}

void ChallengeCompletionChecker::OnWake() {
    Global<Purchases>().allowed = objectivesCanBeBought;
    Global<Purchases>().priceFormula = objectivesPriceFormula;
}

void ChallengeCompletionChecker::OnFirstFrame() {
    Subscribe(*this, Event::OnGameEnded, &ChallengeCompletionChecker::PollCurrentChallengeComplete);
    Subscribe(*this, Event::OnClickChallengeCompleteOK, &ChallengeCompletionChecker::MakeNewChallenge);
    Register(*this, Event::OnObjectiveCompleted);
    Register(*this, Event::OnChallengeCompleted);
    Register(*this, Event::OnFirstChallengeComplete);
}

void ChallengeCompletionChecker::MakeNewChallenge() {
    // Resetting a completed challenge records its objectives, so HadPreviously can answer for them
    // while the next one is made.
    PollCurrentChallengeComplete();
    challengeMaker->MakeOrLoadChallenge(true);
}

void ChallengeCompletionChecker::PollCurrentChallengeComplete() {
    if (Challenge::CurrentIsCompleted())
        Challenge::Reset();
}

void ChallengeCompletionChecker::CheckCompletion() {
    // A listener may replace or drop the challenge, so it is fetched anew for each slot.
    for (int slot = 0; Challenge::current() && slot < Challenge::current()->Count(); ++slot)
        CheckSlot(slot);

    if (Challenge::current() && waitingForNextStageTransition && AllStats::Temporary().stageTransitionProgress) {
        // Cleared first, so one completed challenge leads to one replacement, however long the
        // transition lasts.
        waitingForNextStageTransition = false;
        MakeNewChallenge();
    }
}

void ChallengeCompletionChecker::CheckSlot(int slot) {
    ChallengeObjective& objective = (*Challenge::current())[slot];
    // The saved copy is marked on the check after the one that completes the objective, and again
    // on later checks.
    if (objective.Completed) {
        if (!Tutorial::Active()) // the saved challenge is the real one
            ChallengeMaker::savedChallenge().SetCompleted(slot, true);
        return;
    }

    bool bought = false;
    objective.Completed = objective.CheckCompletion(bought);
    if (!objective.Completed)
        return;
    // Recorded before FireEvents, whose listeners may replace the challenge.
    if (recordObjectives)
        AllStats::Temporary().CompletedChallenges.AddObjective(objective.key, objective.Goal);
    FireEvents(bought);
}

void ChallengeCompletionChecker::FireEvents(bool bought) {
    // The last objective raises only the challenge's event: with three slots met one by one,
    // OnObjectiveCompleted comes twice and OnChallengeCompleted once.
    if (!Challenge::CurrentIsCompleted()) {
        Invoke(*this, Event::OnObjectiveCompleted);
        return;
    }

    if (recordObjectives) {
        const ChallengeReward& rewards = Challenge::current()->Rewards;
        const int level = ChallengeRewardsGiver::RewardLevel();
        AllStats::Temporary().CompletedChallenges.SetRewardValue(rewards.GetSoftReward(level),
                                                                 rewards.GetHardReward(level));
    }
    // Set before the event, so that a listener can ask lastObjectiveHasBeenBought. It tells of the
    // final objective alone.
    Global<Purchases>().completedLastChallenge = bought;
    Invoke(*this, Event::OnChallengeCompleted);

    if (auto& ftue = AllStats::Global().FTUE; ftue.brandNew() && ftue.tutorialOver) {
        // Moves on before the event, so that listeners find the new stage.
        ftue.NextStage();
        Invoke(*this, Event::OnFirstChallengeComplete);
    }
    // A tutorial stage's challenge is not the real one, which a run that goes on must keep until it is met.
    waitingForNextStageTransition = regenerateOnCompletion && !Tutorial::Active();
}

} // namespace Morvale::Halcyn::Game
