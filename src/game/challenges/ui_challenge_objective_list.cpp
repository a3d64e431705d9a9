/*
 * Builds one line per objective from a template, either for the current challenge or for a
 * completed one passed to InitWith. Each refill goes through SetDisplayedChallenge, which clears
 * the old lines first. A list that follows the current challenge also rebuilds itself when a new
 * one is made.
 */
#include "game/challenges/ui_challenge_objective_list.h"

#include "data/all_stats.h"
#include "game/challenges/challenge.h"
#include "game/challenges/challenge_maker.h"
#include "game/challenges/challenge_objective_object.h"
#include "game/tutorial/tutorial.h"

namespace Morvale::Halcyn::Game {

bool UIChallengeObjectiveList::TutorialActive() {
    return Tutorial::Active();
}

ChallengeInitializer UIChallengeObjectiveList::GetInitializer() const {
    const Challenge* challenge = Challenge::current();
    // Outside the tutorial the progress bar is asked for every time. Within it, the first
    // objective decides for all lines: a goal of 1 hides the bar, a goal of 5 shows it.
    return {.fontSize = fontSize,
            .completeAutomatically = completeAutomatically,
            .centered = TutorialActive(),
            .showProgressBar = !TutorialActive() || (challenge && (*challenge)[0].Goal > 1)};
}

void UIChallengeObjectiveList::SetDisplayedChallenge(int count,
                                                     const std::function<void(ChallengeObjectiveObject&, int)>& make) {
    // The list is emptied before the old lines go, and each is switched off first, so it is out of
    // sight even if its destruction comes later.
    for (const auto& line : std::exchange(objectives, {})) {
        line->GetObject().SetActive(false);
        line->GetObject().Destroy();
    }
    for (int slot = 0; slot < count; ++slot) {
        auto& line = Instantiate(objectiveTemplate, &ChallengeParent()).Get<ChallengeObjectiveObject>();
        make(line, slot);
        // Lines are added in slot order, which lets ForceComplete use an objective's index
        // directly.
        objectives.emplace_back(line);
    }
}

void UIChallengeObjectiveList::UpdateDisplayedChallenge() {
    const Challenge* challenge = Challenge::current();
    // Without a current challenge the count is 0, so the old lines are cleared and the null
    // pointer is not followed.
    SetDisplayedChallenge(challenge ? challenge->Count() : 0, [&](ChallengeObjectiveObject& line, int slot) {
        line.Init((*challenge)[slot], GetInitializer());
    });
}

void UIChallengeObjectiveList::InitWith(const CompletedChallenge& completedChallenge) {
    SetDisplayedChallenge(completedChallenge.Count(), [&](ChallengeObjectiveObject& line, int slot) {
        line.Init(completedChallenge.objectives[static_cast<std::size_t>(slot)], GetInitializer());
    });
}

// An index without a line is ignored: with two lines, 2 does nothing.
void UIChallengeObjectiveList::ForceComplete(int index, bool completed, bool playAnimation) {
    if (index >= 0 && index < std::ssize(objectives))
        objectives[static_cast<std::size_t>(index)]->SetCompleted(completed, playAnimation);
}

void UIChallengeObjectiveList::OnActivate() {
    if (followsCurrentChallenge && refreshEachTime)
        UpdateDisplayedChallenge();
}

void UIChallengeObjectiveList::OnFirstFrame() {
    if (!followsCurrentChallenge)
        return;
    // With refreshEachTime the activation has already filled the list, so filling it here would
    // only build the same lines again.
    if (!refreshEachTime)
        UpdateDisplayedChallenge();
    ChallengeMaker::OnNewChallenge().Connect(*this, &UIChallengeObjectiveList::UpdateDisplayedChallenge);
}

void UIChallengeObjectiveList::OnFrame() {
    // Comparing with the last frame's size lets a change to fontSize reach the existing lines
    // without a call. New lines get it through their initializer.
    if (std::exchange(oldFontSize, fontSize) == fontSize)
        return;
    for (const auto& line : objectives)
        line->SetFontSize(fontSize);
}

} // namespace Morvale::Halcyn::Game
