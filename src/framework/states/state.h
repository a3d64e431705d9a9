#pragma once

#include "framework/prelude.h"
#include "framework/states/state_parameters.h"

namespace MorvaleTools::StateMachine {

/// What a node of a state graph does. A state never picks its successor: it fires a trigger, named after the method
/// that fires it, or sets `ReadyToEnd`, and the graph says where that leads (see "graph_loader.h").
///
///     PauseState::PauseState() { DeclareTriggers({"OnClickResume", "OnClickMainMenu"}); }
///     void PauseState::OnClickResume() { DoTrigger("OnClickResume"); }
///
/// A state is entered and updated even while its object is inactive, so it can show itself on entry.
class State : public Component {
public:
    State() { parameters.parentState = this; }

    /// Lets a node that ends itself be left. Entering does not clear it; being left or paused does.
    bool ReadyToEnd() const { return readyToEnd; }
    /// Also clears the triggers, whatever the value.
    void SetReadyToEnd(bool value = true);

    // For the drivers.
    StateParameters& Parameters() { return parameters; }
    virtual void ResetState() { SetReadyToEnd(false); }
    void InvokeOnEnter();
    void InvokeOnUpdate() { OnStateUpdate(); }
    void InvokeOnExit();
    void InvokeOnPause() { OnStatePause(); }
    void InvokeOnResume() { OnStateResume(); }

protected:
    /// In the constructor; adds to those of the base classes. A graph may wait for declared triggers only.
    void DeclareTriggers(std::initializer_list<std::string_view> names);
    void DeclareParameter(std::string name, std::function<ParameterValue()> getter);

    /// Seen right after `OnStateEnter`, or after the next `OnStateUpdate`. One fired while the state is not current is
    /// lost; one that was not declared is logged as an error.
    void DoTrigger(std::string_view name);

    virtual void OnStateEnter() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateExit() {}
    /// A sub-state opens over this one, which gets no updates until it resumes.
    virtual void OnStatePause() {}
    virtual void OnStateResume() {}

private:
    StateParameters parameters;
    bool readyToEnd = false;
};

} // namespace MorvaleTools::StateMachine
