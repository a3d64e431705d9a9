#pragma once

#include "framework/states/state_driver.h"

namespace MorvaleTools::StateMachine {

/// Edits the nodes directly under one machine of a graph that is not running yet.
class StateMachine {
public:
    StateMachine(StateDriver& driver, StateLink& machine) : driver(driver), machine(machine) {}

    std::vector<StateLink*> States() const;
    StateLink* FindState(std::string name) const { return driver.GetStateLink(machine.path + std::move(name)); }
    StateLink& AddState(std::string name) { return driver.AddNode(machine.path + std::move(name)); }

    void MakeEntryState(const StateLink& node) { machine.SetEntryPath(node.path); }
    /// The transitions that leave this machine move from its former exits to these.
    void MakeExitStates(const std::vector<StateLink*>& exits);

    /// From a machine it becomes a nested transition of each furthest exit.
    void CreateTransition(StateLink& from, const StateTransition& transition);
    void RemoveTransition(StateLink& from, const StatePath& target);
    void ClearTransitions(StateLink& from);
    static std::size_t GetNbExternalTransitions(const StateLink& node) { return node.nestedTransitions.size(); }

    /// Rewrites every path that leads into it.
    void RenameStateMachine(const std::string& name);

private:
    /// Takes the transitions that leave that machine off its furthest exits.
    std::vector<StateTransition> TakeTransitionsLeaving(const StateLink& left);

    StateDriver& driver;
    StateLink& machine;
};

} // namespace MorvaleTools::StateMachine
