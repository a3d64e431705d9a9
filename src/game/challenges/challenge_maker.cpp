/*
 * Keeps the current challenge in step with the profile's save for the current difficulty.
 * Difficulty changes, the end of the tutorial and profile loads lead to MakeOrLoadChallenge, which
 * restores the saved slots or draws new ones, then fires the new-challenge signal. The saved
 * summaries hold only an index, a goal and a completed flag; the objectives themselves stay in the
 * difficulty's list, and the challenge points at those records. Drawing fills one slot at a time,
 * since each candidate is tested against the slots already set.
 */
#include "game/challenges/challenge_maker.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/global_constants.h"
#include "game/challenges/challenge.h"

#include <set>

namespace Morvale::Halcyn::Game {
namespace {

constexpr int slotCount = GlobalConstants::NUMBER_OF_CHALLENGE_OBJECTIVES;
/// Enough that even one fitting objective in a long list is all but sure to come up.
constexpr int mostDraws = 1000;

struct NewChallengeSignal {
    Signal<> signal;
};

int AnticipatedLevel() {
    return AllStats::Global().playerLevel.GetAnticipated(Difficulty::Current());
}

bool FitsCurrentChallenge(const ChallengeObjective& candidate) {
    return std::ranges::all_of(*Challenge::current(), [&](const ChallengeObjective* other) {
        return ChallengeMaker::CompatibleObjectives(candidate, other);
    });
}

} // namespace

Signal<>& ChallengeMaker::OnNewChallenge() {
    return Global<NewChallengeSignal>().signal;
}

ChallengeObjectiveStats& ChallengeMaker::savedChallenge() {
    return AllStats::Global().CurrentChallenges[Difficulty::Current()];
}

ChallengeObjectives& ChallengeMaker::objectivesList() {
    return Difficulty::GetData<ChallengeObjectives>();
}

void ChallengeMaker::OnWake() {
    Subscribe(*this, Event::OnDifficultyChanged, [this] { MakeOrLoadChallenge(false); });
    Subscribe(*this, Event::OnTutorialCompleted, [this] { MakeOrLoadChallenge(true); });
    AllStats::AddActionOnLoad(*this, [this] { FollowProfile(); });
}

void ChallengeMaker::FollowProfile() {
    // While the tutorial runs, a loaded profile leaves an existing challenge alone. Afterwards it
    // is replaced only if it differs from the save, so an unchanged reload does not fire the
    // signal again.
    if (!Challenge::current() || (AllStats::Global().FTUE.tutorialOver && !CurrentIsTheSavedOne()))
        MakeOrLoadChallenge(false);
}

bool ChallengeMaker::CurrentIsTheSavedOne() {
    const Challenge& challenge = *Challenge::current();
    if (challenge.Count() != slotCount || !SavedChallengeIsUsable())
        return false;
    for (int slot = 0; slot < slotCount; ++slot) {
        // Records are compared by address, so a challenge from another difficulty's list never
        // matches. Completion is compared one way only: an objective met in play but not yet in
        // the save is no difference, while one that only the save has as completed is.
        const ObjectiveSummary& summary = savedChallenge()[slot];
        if (&challenge[slot] != &objectivesList()[summary.objectiveIndex] ||
            challenge[slot].Goal != summary.objectiveGoal || (summary.completed && !challenge[slot].Completed))
            return false;
    }
    return true;
}

void ChallengeMaker::MakeOrLoadChallenge(bool forceNew) {
    if (!forceNew && SavedChallengeIsUsable())
        LoadChallenge();
    else
        MakeChallenge();
    OnNewChallenge()();
}

bool ChallengeMaker::SavedChallengeIsUsable() {
    const ChallengeObjectiveStats& saved = savedChallenge();
    if (!saved.HasValidData(slotCount))
        return false;
    // The set drops repeats as well as positions outside the list. With three slots, saved indices
    // 4, 4 and 9 leave two entries, so the save is refused.
    std::set<int> listed;
    for (const ObjectiveSummary& summary : *saved.Value())
        if (objectivesList().Has(summary.objectiveIndex))
            listed.insert(summary.objectiveIndex);
    return std::ssize(listed) == slotCount;
}

void ChallengeMaker::LoadChallenge() {
    Challenge::FlushPrevious();
    Challenge& challenge = Challenge::Begin(slotCount, objectivesList().rewards);
    for (int slot = 0; slot < slotCount; ++slot) {
        const ObjectiveSummary& summary = savedChallenge()[slot];
        challenge.Set(slot, objectivesList()[summary.objectiveIndex]);
        challenge[slot].Goal = summary.objectiveGoal;
        challenge[slot].Completed = summary.completed;
    }
    // A save whose objectives are all met has nothing left to play for, so it is replaced before
    // the signal goes out.
    if (challenge.Completed())
        MakeChallenge();
}

void ChallengeMaker::MakeChallenge() {
    // Must come before Begin, while the outgoing challenge is still the current one; the draw
    // below asks HadPreviously to avoid repeats.
    Challenge::RecordPrevious();
    Challenge& challenge = Challenge::Begin(slotCount, objectivesList().rewards);
    savedChallenge() = ChallengeObjectiveStats(slotCount);
    for (int slot = 0; slot < slotCount; ++slot) {
        ChallengeObjective& objective = FindValidChallenge();
        challenge.Set(slot, objective);
        objective.Goal = objective.GoalAt(AnticipatedLevel());
        savedChallenge()[slot] = {objective.index, objective.Goal, false};
    }
    AllStats::CurrentRun().ResetValues();
}

ChallengeObjective& ChallengeMaker::FindValidChallenge() {
    const bool mayRepeat = AllStats::Global().playerLevel.Beginner();
    for (int draw = 0; draw < mostDraws; ++draw) {
        ChallengeObjective& candidate = objectivesList().Random();
        if ((mayRepeat || !Challenge::HadPreviously(candidate.index)) && CandidateAvailable(candidate) &&
            FitsCurrentChallenge(candidate))
            return candidate;
    }
    return FindFallback();
}

/// Gives up the rules one by one: first that against repeats, then compatibility, and last availability.
ChallengeObjective& ChallengeMaker::FindFallback() {
    Log::Error("No objective of {} fits the challenge at level {}; taking the nearest", NameOf(Difficulty::Current()),
               AnticipatedLevel());
    // Tuples compare from left to right, so an unused, available objective that clashes beats an
    // unused, unavailable one that fits. Among equals, max_element takes the earliest in the list.
    const auto merit = [](const ChallengeObjective& candidate) {
        const bool unused = std::ranges::count(*Challenge::current(), &candidate) == 0;
        return std::tuple(unused, CandidateAvailable(candidate), FitsCurrentChallenge(candidate));
    };
    auto& objectives = objectivesList().objectives;
    // Fetched by position and not through the iterator, because operator[] also sets the index
    // that MakeChallenge saves.
    return objectivesList()[static_cast<int>(std::ranges::max_element(objectives, {}, merit) - objectives.begin())];
}

bool ChallengeMaker::CandidateAvailable(const ChallengeObjective& candidate) {
    return candidate.AvailableAt(AnticipatedLevel());
}

bool ChallengeMaker::CompatibleObjectives(const ChallengeObjective& candidate, const ChallengeObjective* other) {
    if (!other)
        return true;
    // Distance with MultiRun goes with Time with MultiRun, as they share MultiRun alone. AllBonus
    // clashes with Shield, whose bit it contains.
    const ChallengeFlags shared = candidate.flags & other->flags;
    return other != &candidate && (shared == ChallengeFlags{} || shared == ChallengeFlags::MultiRun);
}

} // namespace Morvale::Halcyn::Game
