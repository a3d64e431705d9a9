/*
 * Connects named animation events to the recap popup's methods, so that the animation sets the
 * pace of the recap. The table pairs each event name with a member function, and OnWake subscribes
 * them all on the same object's animator.
 */
#include "game/challenges/end_run_panel_anim_event_transmitter.h"

#include "engine/animation/animator.h"
#include "game/challenges/end_run_state.h"

namespace Morvale::Halcyn::Game {
namespace {

// The order of the rows has no effect; the animator decides when each step runs. The names are
// plain strings that must match its events exactly, which the compiler cannot check.
constexpr std::pair<const char*, void (EndRunState::*)()> steps[]{
    {"StrikeFirstObjective", &EndRunState::StrikeFirstObjective},
    {"StrikeSecondObjective", &EndRunState::StrikeSecondObjective},
    {"StrikeThirdObjective", &EndRunState::StrikeThirdObjective},
    {"EnsureCompletedObjectivesAreStriken", &EndRunState::EnsureCompletedObjectivesAreStriken},
    {"UpdatePlayerLevel", &EndRunState::UpdatePlayerLevel},
    {"FillRewards", &EndRunState::FillRewards},
    {"IncrementRewards", &EndRunState::IncrementRewards},
    {"EnsurePlayerLevelIsCorrectlyDisplayed", &EndRunState::EnsurePlayerLevelIsCorrectlyDisplayed},
    {"EnsureRewardsAreDisplayedCorrectly", &EndRunState::EnsureRewardsAreDisplayedCorrectly},
    {"PollMoreChallenges", &EndRunState::PollMoreChallenges},
    {"MakeNextObjectivesList", &EndRunState::MakeNextObjectivesList},
    {"SetRewardsActive", &EndRunState::SetRewardsActive},
    {"PollProgress", &EndRunState::PollProgress},
    {"ShowProgress", &EndRunState::ShowProgress},
    {"PollNextDifficultyUp", &EndRunState::PollNextDifficultyUp},
    {"EnsureProgressIsDisplayedCorrectly", &EndRunState::EnsureProgressIsDisplayedCorrectly},
    {"UpdateBadgeColor", &EndRunState::UpdateBadgeColor},
    {"SetDone", &EndRunState::SetDone},
};

} // namespace

void EndRunPanelAnimEventTransmitter::OnWake() {
    // popup is dereferenced here, so it must be assigned before the component wakes.
    for (const auto& [name, step] : steps)
        GetObject().Get<Animator>().OnEvent(name).Connect(*popup, step);
}

} // namespace Morvale::Halcyn::Game
