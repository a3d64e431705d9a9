#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace MorvaleTools::StateMachine {

using ParameterValue = std::variant<bool, int, float>;

/// A named value of a state that conditions may compare; read anew each time.
struct StateParameter {
    std::string name;
    std::function<ParameterValue()> Value;
};

/// What a graph's conditions can ask of one state: the triggers fired on it, and its named values.
class StateParameters {
public:
    void DeclareTrigger(std::string_view name);
    bool DeclaresTrigger(std::string_view name) const;
    const std::vector<std::string>& StringTriggers() const { return declaredTriggers; }

    void DoTrigger(std::string_view name);
    /// Reading does not consume it.
    bool GetTrigger(std::string_view name) const;
    void ResetTriggers() { triggers.clear(); }

    void DeclareParameter(StateParameter parameter) { parameters.push_back(std::move(parameter)); }
    const StateParameter* FindParameter(std::string_view name) const;
    /// Throws when the state has none of that name.
    const StateParameter& GetParameter(std::string_view name) const;

private:
    friend class State;

    const class State* parentState = nullptr;
    std::vector<std::string> declaredTriggers;
    std::vector<std::string> triggers;
    std::vector<StateParameter> parameters;
};

} // namespace MorvaleTools::StateMachine
