/*
 * Stores the nodes of a graph in one flat list and answers questions about them by linear search
 * over their paths. The tree of machines and states exists only in those paths and in the exit
 * paths that nodes hold. Derived drivers decide what a switch involves and record its result
 * through `UpdateCurrentState`.
 */
#include "framework/states/state_driver.h"

namespace MorvaleTools::StateMachine {

StateLink& StateDriver::AddNode(StatePath path) {
    // Each node has its own allocation, so references and pointers to it stay valid while the list
    // grows.
    StateLink& node = *nodes.emplace_back(std::make_unique<StateLink>());
    node.path = std::move(path);
    return node;
}

std::vector<StateLink*> StateDriver::AllStates() const {
    return NodesWhere([](const StateLink& node) { return !node.isMachine; });
}

std::vector<StateLink*> StateDriver::AllMachines() const {
    return NodesWhere(&StateLink::isMachine);
}

std::vector<StateLink*> StateDriver::NodesWhere(const std::function<bool(const StateLink&)>& test) const {
    std::vector<StateLink*> found;
    for (const auto& node : nodes)
        if (test(*node))
            found.push_back(node.get());
    return found;
}

StateLink* StateDriver::RootState() const {
    const auto found = std::ranges::find_if(nodes, [](const auto& node) { return node->path.Levels() == 1; });
    return found == nodes.end() ? nullptr : found->get();
}

StateLink* StateDriver::GetStateLink(const StatePath& path) const {
    const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return node->path == path; });
    return found == nodes.end() ? nullptr : found->get();
}

std::vector<StateLink*> StateDriver::FindFurthestExits(const StatePath& path) const {
    return NodesWhere([&](const StateLink& node) { return IsFurthestExit(node, path); });
}

bool StateDriver::IsFurthestExit(const StateLink& node, const StatePath& of) const {
    // The path test also prunes the recursion: a branch that does not contain the node is dropped
    // at once, as is a path with no node.
    const StateLink* start = node.path.StartWith(of) ? GetStateLink(of) : nullptr;
    if (!start)
        return false;
    if (start->exitPaths.empty())
        return start == &node;
    // If M exits through N and N through S, the question for S and M passes to N, then to S, which
    // has no exits and so matches itself.
    return std::ranges::any_of(start->exitPaths, [&](const StatePath& exit) { return IsFurthestExit(node, exit); });
}

void StateDriver::UpdateCurrentState(StateLink& next) {
    // Triggers left from before the node became current must not fire its transitions now. A node
    // whose component is missing has none to clear.
    if (StateParameters* parameters = next.Parameters())
        parameters->ResetTriggers();
    currentState = &next;
}

bool StateDriver::PollTransition(const StatePath* target, bool isSubstate) {
    StateLink* node = target ? GetStateLink(*target) : nullptr;
    if (node)
        SwitchStateTo(node, isSubstate);
    // True means that the target was found. The switch may already have moved on through further
    // nodes, so callers must read the current node again.
    return node != nullptr;
}

} // namespace MorvaleTools::StateMachine
