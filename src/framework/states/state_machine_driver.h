#pragma once

#include "framework/states/state_driver.h"

namespace MorvaleTools::StateMachine {

/// Runs one scene's graph. Transitions are evaluated after every update, entry and resumption, so a chain of them that
/// hold at once runs to its end in one call; a chain without an end throws `std::logic_error`, naming the cycle.
class StateMachineDriver final : public StateDriver {
public:
    /// Raised for every scene's machine, just before the state hears of it.
    static Signal<State&>& OnStateEntered();

    void Start() override { SwitchStateTo(RootState(), false); }
    void Update() override;
    /// A machine is entered at its nearest entry. An incomplete graph throws before anything has changed.
    void SwitchStateTo(StateLink* node, bool isSubstate) override;

    /// The state that entering the node makes current, or null.
    StateLink* FindNearestEntry(StateLink* node) const;
    bool IsInExitState() const;
    /// The paused parents of the open sub-states, the most recent last.
    const std::vector<StateLink*>& SubstateStack() const { return substateStack; }

private:
    class ChainLink;

    void LeaveCurrentState(bool isSubstate);
    void CheckTransitions();
    void CheckSubstates();
    void ResumePausedState();

    std::vector<StateLink*> substateStack;
    std::vector<const StateLink*> chain; ///< the nodes evaluated since the outermost evaluation began
};

} // namespace MorvaleTools::StateMachine
