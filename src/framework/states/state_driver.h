#pragma once

#include "framework/states/state_link.h"

namespace MorvaleTools::StateMachine {

/// Holds a graph, which does not change once it runs, and knows its current node.
class StateDriver {
public:
    virtual ~StateDriver() = default;

    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void SwitchStateTo(StateLink* node, bool isSubstate) = 0;
    /// Only the top-level driver is.
    virtual bool IsManager() const { return false; }

    /// Null before the start.
    StateLink* CurrentState() const { return currentState; }
    /// The current node is that one or lies under it.
    bool IsStateActive(const StatePath& path) const { return currentState && currentState->path.StartWith(path); }

    StateLink& AddNode(StatePath path);
    const std::vector<std::unique_ptr<StateLink>>& AllStatesAndMachines() const { return nodes; }
    std::vector<StateLink*> AllStates() const;
    std::vector<StateLink*> AllMachines() const;
    std::vector<StateLink*> NodesWhere(const std::function<bool(const StateLink&)>& test) const;
    /// The first node whose path has one level.
    StateLink* RootState() const;
    virtual StateLink* GetStateLink(const StatePath& path) const;

    /// Where following exits from that node ends: the node itself when it has none.
    std::vector<StateLink*> FindFurthestExits(const StatePath& path) const;
    bool IsFurthestExit(const StateLink& node, const StatePath& of) const;

protected:
    /// Also clears the node's triggers.
    void UpdateCurrentState(StateLink& next);
    /// Switches to the target; false when there is none or this graph has no such node.
    bool PollTransition(const StatePath* target, bool isSubstate = false);

private:
    std::vector<std::unique_ptr<StateLink>> nodes;
    StateLink* currentState = nullptr;
};

} // namespace MorvaleTools::StateMachine
