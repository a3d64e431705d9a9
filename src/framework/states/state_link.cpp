/*
 * Holds a node's outgoing connections and evaluates them against parameters, giving back a target
 * path for the driver to act on. Nothing here switches state. The order in which connections were
 * added is their priority, because each check stops at the first that holds. The editing methods
 * keep one entry for each target.
 */
#include "framework/states/state_link.h"

#include "framework/states/state_driver.h"

namespace MorvaleTools::StateMachine {
namespace {

/// Afterwards `into` holds whenever either did.
void Merge(Transition& into, const Transition& other) {
    // An empty list of conditions stands for a transition that always holds, so it absorbs the
    // other. Merging {a} with {b} gives {a, b}, but merging {a} with {} gives {}; appending there
    // would leave {a} and narrow the transition.
    if (into.conditions.empty() || other.conditions.empty())
        into.conditions.clear();
    else
        into.conditions.insert(into.conditions.end(), other.conditions.begin(), other.conditions.end());
}

bool Targets(const std::vector<StateTransition>& list, const StatePath& target) {
    return std::ranges::find(list, target, &StateTransition::toState) != list.end();
}

void Remove(std::vector<StateTransition>& list, const StatePath& target) {
    std::erase_if(list, [&](const StateTransition& listed) { return listed.toState == target; });
}

} // namespace

StateParameters* StateLink::Parameters() const {
    // A top-level node keeps its component in `behaviour`, any other node in `state`. Both are
    // states, so the checks below work alike for either.
    State* component = isDriver ? behaviour.Get() : state.Get();
    return component ? &component->Parameters() : nullptr;
}

const StatePath* StateLink::CheckTransitions() const {
    // A nested transition is considered only when none of the node's own holds.
    const StatePath* target = CheckTransitions(transitions);
    return target ? target : CheckTransitions(nestedTransitions);
}

const StatePath* StateLink::CheckTransitions(const std::vector<StateTransition>& list) const {
    if (const StateParameters* parameters = Parameters())
        for (const StateTransition& candidate : list)
            if (const StatePath* target = candidate.CheckTransition(*parameters))
                return target;
    return nullptr;
}

const StatePath* StateLink::CheckForwardTransitions() const {
    // These conditions read this node's parameters, since the sub-state is not open yet.
    if (const StateParameters* parameters = Parameters())
        for (const SubState& candidate : subStates)
            if (const StatePath* opened = candidate.CheckForwardTransition(*parameters))
                return opened;
    return nullptr;
}

bool StateLink::CheckBackwardTransitions(const StateLink& current, const StateDriver& driver) const {
    // Here the parameters are those of the open node, not of this one. A sub-state may be a
    // machine, so `current` must be its furthest exit before closing is considered. The first
    // sub-state that fits decides the answer, even if its condition does not hold.
    if (const StateParameters* parameters = current.Parameters())
        for (const SubState& candidate : subStates)
            if (driver.IsFurthestExit(current, candidate.path))
                return candidate.CheckBackwardTransition(*parameters);
    return false;
}

void StateLink::AddTransition(StateTransition transition) {
    if (path.Levels() == 1)
        return;
    if (isMachine)
        throw std::logic_error(
            fmt::format("The machine{} is left through its exit's nested transitions", path.ToString()));
    // The first transition to a target keeps its conditions; those of a later duplicate are
    // dropped, not merged.
    if (!Targets(transitions, transition.toState))
        transitions.push_back(std::move(transition));
}

void StateLink::AddNestedTransition(StateTransition transition) {
    // Two machines may share a furthest exit and lead to the same target. Either one's conditions
    // must then be enough, hence the merge.
    const auto same = std::ranges::find(nestedTransitions, transition.toState, &StateTransition::toState);
    if (same == nestedTransitions.end())
        nestedTransitions.push_back(std::move(transition));
    else
        Merge(same->transition, transition.transition);
}

void StateLink::AddSubState(SubState subState) {
    if (!HasSubState(subState.path))
        subStates.push_back(std::move(subState));
}

bool StateLink::HasTransitionTo(const StatePath& target) const {
    return Targets(transitions, target);
}

bool StateLink::HasSubState(const StatePath& opened) const {
    return std::ranges::find(subStates, opened, &SubState::path) != subStates.end();
}

void StateLink::RemoveTransition(const StatePath& target) {
    Remove(transitions, target);
}

void StateLink::RemoveNestedTransition(const StatePath& target) {
    Remove(nestedTransitions, target);
}

} // namespace MorvaleTools::StateMachine
