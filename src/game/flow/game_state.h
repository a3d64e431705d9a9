#pragma once

#include "framework/states/state.h"

namespace Morvale::Halcyn::Game {

/// The run itself: it drives the game tick until a pause, a crash or the dead zone interrupts it. The pause keys are
/// shortcuts of the HUD's pause button, so that they act only where it could be clicked.
class GameState : public State {
public:
    GameState();

    void OnDeath() { DoTrigger("OnDeath"); }
    void OnClickPause() { DoTrigger("OnClickPause"); }
    void EndNow() { DoTrigger("EndNow"); }

private:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override;
    void OnStatePause() override;
    void OnStateResume() override;

    Routine AnnounceStartCR();

    bool enteredBefore = false;
    bool crashedWhileAway = false;
};

/// Freezes the run behind its own object, the pause panel. Its scene gives the pause keys to the resume button.
class PauseState : public State {
public:
    PauseState();

    Ref<Object> exitButton; ///< hidden in the tutorial run

    void OnClickResume();
    void OnClickMainMenu() { DoTrigger("OnClickMainMenu"); }
    void OnClickOptions() { DoTrigger("OnClickOptions"); }
    /// Only the developer tools give it a button.
    void OnClickDebug() { DoTrigger("OnClickDebug"); }

private:
    void OnStateEnter() override;
    void OnStateExit() override;
};

/// Shows its own object, a debug panel.
class PauseDebugState : public State {
public:
    PauseDebugState();

    void OnClickResume() { DoTrigger("OnClickResume"); }

private:
    void OnStateEnter() override { GetObject().SetActive(true); }
    void OnStateExit() override { GetObject().SetActive(false); }
};

/// The way out of the game scene that leads into a new run.
class ReplayState : public State {
public:
    ReplayState();

    void OnInit() { DoTrigger("OnInit"); }

private:
    void OnStateEnter() override { OnInit(); }
};

} // namespace Morvale::Halcyn::Game
