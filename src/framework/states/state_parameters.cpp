/*
 * Keeps a state's triggers and named values in vectors searched by name. Declared and fired
 * triggers are separate lists: declaring only makes a name known, while firing accepts undeclared
 * names too and lasts until ResetTriggers.
 */
#include "framework/states/state_parameters.h"

#include "framework/states/state.h"

namespace MorvaleTools::StateMachine {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
    if (!Contains(names, name))
        names.emplace_back(name);
}

} // namespace

void StateParameters::DeclareTrigger(std::string_view name) {
    AddOnce(declaredTriggers, name);
}

bool StateParameters::DeclaresTrigger(std::string_view name) const {
    return Contains(declaredTriggers, name);
}

void StateParameters::DoTrigger(std::string_view name) {
    AddOnce(triggers, name);
}

bool StateParameters::GetTrigger(std::string_view name) const {
    return Contains(triggers, name);
}

const StateParameter* StateParameters::FindParameter(std::string_view name) const {
    // Among duplicate names the first declared wins. The pointer may dangle after another
    // DeclareParameter, which can reallocate the vector.
    const auto found = std::ranges::find(parameters, name, &StateParameter::name);
    return found == parameters.end() ? nullptr : &*found;
}

const StateParameter& StateParameters::GetParameter(std::string_view name) const {
    if (const StateParameter* parameter = FindParameter(name))
        return *parameter;
    // The message names the concrete class of parentState, which must therefore be set.
    throw NullReferenceError(
        fmt::format("Parameter of name {} could not be found in State {}", name, ClassName(typeid(*parentState))));
}

} // namespace MorvaleTools::StateMachine
