#pragma once

#include "framework/states/state_machine_behaviour.h"
#include "framework/states/state_path.h"
#include "framework/states/transition.h"

namespace MorvaleTools::StateMachine {

class StateDriver;

struct StateTransition {
    StatePath toState;
    Transition transition;

    /// The target when the transition holds, or null.
    const StatePath* CheckTransition(const StateParameters& parameters) const {
        return transition.Evaluate(parameters) ? &toState : nullptr;
    }
};

struct SubState {
    StatePath path;
    Transition transitionTo;   ///< opens it; evaluated on the node under it
    Transition transitionFrom; ///< closes it; evaluated on the sub-state

    /// The path when it is to open, or null.
    const StatePath* CheckForwardTransition(const StateParameters& parameters) const {
        return transitionTo.Evaluate(parameters) ? &path : nullptr;
    }
    bool CheckBackwardTransition(const StateParameters& parameters) const {
        return transitionFrom.Evaluate(parameters);
    }
};

/// A node of a graph: a state, a machine that groups other nodes or, at the top level, a scene.
class StateLink {
public:
    std::string_view Name() const { return path.Last(); }
    /// Null when its component is missing or destroyed.
    StateParameters* Parameters() const;

    // The checks give the first target whose transition holds, or null.

    /// Its own transitions, then the nested ones.
    const StatePath* CheckTransitions() const;
    const StatePath* CheckTransitions(const std::vector<StateTransition>& list) const;
    const StatePath* CheckForwardTransitions() const;
    /// Whether `current`, open over this node, is to close.
    bool CheckBackwardTransitions(const StateLink& current, const StateDriver& driver) const;

    // There is one entry for each target. A second transition or sub-state is ignored, but a second nested
    // transition adds its conditions to those of the first: it may come from another machine with the same exit.

    /// Throws for a machine, but ignores the root.
    void AddTransition(StateTransition transition);
    void AddNestedTransition(StateTransition transition);
    void AddSubState(SubState subState);
    bool HasTransitionTo(const StatePath& target) const;
    bool HasSubState(const StatePath& opened) const;
    void RemoveTransition(const StatePath& target);
    void RemoveNestedTransition(const StatePath& target);
    void ClearTransitions() { transitions.clear(); }
    void ClearNestedTransitions() { nestedTransitions.clear(); }
    void ClearSubstates() { subStates.clear(); }

    void SetEntryPath(StatePath entry) { entryPath = std::move(entry); }
    void RemoveEntry() { entryPath.reset(); }
    void AddExitPath(StatePath exit) { exitPaths.push_back(std::move(exit)); }
    /// Every one of them.
    void RemoveExit() { exitPaths.clear(); }

    StatePath path;
    bool isMachine = false;
    bool endsItself = false; ///< nothing is evaluated until the state is `ReadyToEnd`
    std::optional<StatePath> entryPath;
    std::vector<StatePath> exitPaths;
    Ref<State> state;
    std::vector<StateTransition> transitions;
    std::vector<StateTransition> nestedTransitions; ///< those of the machines whose furthest exit this is
    std::vector<SubState> subStates;
    std::optional<AssetNode> source; ///< where mistakes are reported

    bool isDriver = false; ///< a top-level node; the fields below are for these alone
    std::string scene;
    std::string behaviourName;
    Ref<StateMachineBehaviour> behaviour; ///< bound when the scene is entered
    bool additive = false;
    bool loadAsync = false;
};

} // namespace MorvaleTools::StateMachine
