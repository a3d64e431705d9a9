/*
 * Edits a graph through one of its machines, keeping the nodes' connections consistent. A machine
 * holds no transitions of its own: they are stored as nested transitions on its furthest exits, so
 * changing exits means moving them. The driver owns the nodes; this class only refers to them.
 */
#include "framework/states/state_machine.h"

namespace MorvaleTools::StateMachine {

std::vector<StateLink*> StateMachine::States() const {
    return driver.NodesWhere([this](const StateLink& node) { return node.path.ChildOf(machine.path, true); });
}

void StateMachine::MakeExitStates(const std::vector<StateLink*>& exits) {
    // The transitions must be taken while the old exit paths still stand, because those paths lead
    // to the nodes that hold them. They are put back once the new exits are known.
    const std::vector<StateTransition> leaving = TakeTransitionsLeaving(machine);
    machine.RemoveExit();
    for (const StateLink* exit : exits)
        machine.AddExitPath(exit->path);
    for (const StateTransition& transition : leaving)
        CreateTransition(machine, transition);
}

void StateMachine::CreateTransition(StateLink& from, const StateTransition& transition) {
    if (!from.isMachine)
        return from.AddTransition(transition);
    for (StateLink* exit : driver.FindFurthestExits(from.path))
        exit->AddNestedTransition(transition);
}

void StateMachine::RemoveTransition(StateLink& from, const StatePath& target) {
    if (!from.isMachine)
        return from.RemoveTransition(target);
    for (StateLink* exit : driver.FindFurthestExits(from.path))
        exit->RemoveNestedTransition(target);
}

void StateMachine::ClearTransitions(StateLink& from) {
    // The result is dropped on purpose: taking the transitions off the exits is what clears them.
    if (from.isMachine)
        TakeTransitionsLeaving(from);
    else
        from.ClearTransitions();
}

void StateMachine::RenameStateMachine(const std::string& name) {
    // This must be a copy. The loop also rewrites the machine's own path, and a reference would
    // then stop matching the nodes that come after it.
    const StatePath oldPath = machine.path;
    const auto rewrite = [&](StatePath& path) {
        // Levels count from zero here. Renaming B, at the second level under A, to C changes level
        // 1, so A, B, S becomes A, C, S while paths outside B stay as they are.
        if (path.StartWith(oldPath))
            path.RenameLevel(oldPath.Levels() - 1, name);
    };
    for (const auto& node : driver.AllStatesAndMachines()) {
        rewrite(node->path);
        if (node->entryPath)
            rewrite(*node->entryPath);
        std::ranges::for_each(node->exitPaths, rewrite);
        std::ranges::for_each(node->transitions, rewrite, &StateTransition::toState);
        std::ranges::for_each(node->nestedTransitions, rewrite, &StateTransition::toState);
        std::ranges::for_each(node->subStates, rewrite, &SubState::path);
    }
}

std::vector<StateTransition> StateMachine::TakeTransitionsLeaving(const StateLink& left) {
    const auto leaves = [&](const StateTransition& transition) {
        // A nested transition whose target lies inside the machine belongs to a machine further in
        // and must stay. If N in M leads to T in M, and M leads to X, taking those that leave M
        // takes only the one to X.
        return !transition.toState.ChildOf(left.path, false);
    };
    std::vector<StateTransition> taken;
    for (StateLink* exit : driver.FindFurthestExits(left.path)) {
        // The copy comes before the erasure below, which would otherwise lose the transitions.
        // Later exits are only erased from, so the result has no duplicates.
        if (taken.empty()) // every exit holds the same ones
            std::ranges::copy_if(exit->nestedTransitions, std::back_inserter(taken), leaves);
        std::erase_if(exit->nestedTransitions, leaves);
    }
    return taken;
}

} // namespace MorvaleTools::StateMachine
