#pragma once

#include "framework/states/state.h"

namespace Morvale::Halcyn::UI {

/// Fires its trigger "Exit" as soon as it is entered.
class GenericExitState final : public State {
public:
    GenericExitState() { DeclareTriggers({"Exit"}); }

    void Exit() { DoTrigger("Exit"); }

private:
    void OnStateEnter() override { Exit(); }
};

/// Ends as soon as a transition allows.
class GenericSelfTransitionState final : public State {
    void OnStateEnter() override { SetReadyToEnd(); }
};

} // namespace Morvale::Halcyn::UI
