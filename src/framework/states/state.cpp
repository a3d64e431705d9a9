/*
 * Puts logging around the hooks that derived states override, and passes declarations and triggers
 * on to the state's parameters. A state declares its names first and fires them later.
 */
#include "framework/states/state.h"

#include "engine/scene/full_class_name.h"
#include "framework/states/state_manager.h"

namespace MorvaleTools::StateMachine {

void State::SetReadyToEnd(bool value) {
    readyToEnd = value;
    parameters.ResetTriggers();
}

void State::InvokeOnEnter() {
    // The line is logged before the hook runs, so whatever the hook logs or sets off comes after
    // it. The typeid of `*this` names the derived class.
    StateManager::Log(fmt::format("State Entered ({} on {})", FullClassName(typeid(*this)), GetObject().name));
    OnStateEnter();
}

void State::InvokeOnExit() {
    StateManager::Log(fmt::format("State Exited ({} on {})", FullClassName(typeid(*this)), GetObject().name));
    OnStateExit();
}

void State::DeclareTriggers(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        parameters.DeclareTrigger(name);
}

void State::DeclareParameter(std::string name, std::function<ParameterValue()> getter) {
    parameters.DeclareParameter({std::move(name), std::move(getter)});
}

void State::DoTrigger(std::string_view name) {
    // Logging does not stop the call: an undeclared name is still passed to the parameters.
    if (!parameters.DeclaresTrigger(name))
        Log::Error("{} fires the trigger {} without declaring it", ClassName(typeid(*this)), name);
    parameters.DoTrigger(name);
}

} // namespace MorvaleTools::StateMachine
