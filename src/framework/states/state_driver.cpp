#include "framework/states/state_driver.h"

namespace MorvaleTools::StateMachine {

StateLink& StateDriver::AddNode(StatePath path) {
    StateLink& node = *nodes.emplace_back(std::make_unique<StateLink>());
    node.path = std::move(path);
    return node;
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
    std::vector<StateLink*> exits;
    for (const auto& node : nodes)
        if (IsFurthestExit(*node, path))
            exits.push_back(node.get());
    return exits;
}

bool StateDriver::IsFurthestExit(const StateLink& node, const StatePath& of) const {
    const StateLink* start = node.path.StartWith(of) ? GetStateLink(of) : nullptr;
    if (!start)
        return false;
    if (start->exitPaths.empty())
        return start == &node;
    return std::ranges::any_of(start->exitPaths, [&](const StatePath& exit) { return IsFurthestExit(node, exit); });
}

void StateDriver::UpdateCurrentState(StateLink& next) {
    if (StateParameters* parameters = next.Parameters())
        parameters->ResetTriggers();
    currentState = &next;
}

bool StateDriver::PollTransition(const StatePath* target, bool isSubstate) {
    StateLink* node = target ? GetStateLink(*target) : nullptr;
    if (node)
        SwitchStateTo(node, isSubstate);
    return node != nullptr;
}

} // namespace MorvaleTools::StateMachine
