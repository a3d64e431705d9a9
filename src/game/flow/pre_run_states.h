#pragma once

// The states between the game scene's entry and the run, in their order.

#include "framework/states/state.h"

namespace Morvale::Halcyn::Game {

class ControlValues;

/// Shows its own object, the bonus selector, until the player is ready.
class BonusSelectorState : public State {
public:
    BonusSelectorState();

    bool skipBonusSelector = false; ///< the tutorial run skips it in any case
    bool alsoAnimateStructures = false;

    /// Refused while a screen transition runs or the loading screen is up.
    void Exit();

private:
    bool Skipped() const;

    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override;
};

/// Passes straight on: the controls are chosen in the options.
class ControlsPromptState : public State {
public:
    ControlsPromptState();

    void ChooseControls(bool /*gyro*/) {}
    void Exit() { DoTrigger("Exit"); }

private:
    void OnStateEnter() override { Exit(); }
};

/// Resets everything that belongs to one run.
class InitState : public State {
public:
    Ref<ControlValues> controlValues;

    /// After the reset. Whatever lays out the run must wait for it, or the reset takes its rhythm away.
    Signal<> onReset;

private:
    void OnStateEnter() override;
};

} // namespace Morvale::Halcyn::Game
