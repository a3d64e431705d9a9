#pragma once

#include "engine/math/curve.h"
#include "framework/states/state.h"

namespace Morvale::Halcyn::Game {

/// Lets the run go on in slow motion for a moment, then leads to the death screen or straight to the run's end.
class CrashState : public State {
public:
    CrashState();

    Curve inTransitionCurve; ///< the time scale over real seconds; the crash lasts until its last key

    void ShowRunEnd() { DoTrigger("ShowRunEnd"); }
    void ShowGameOver() { DoTrigger("ShowGameOver"); }

private:
    void OnStateEnter() override;
    void OnStateUpdate() override;

    void OnSlowMoEnd();
};

/// Brings the ship back inside a shockwave that clears the enemies around it.
class ReviveState : public State {
public:
    ReviveState();

    float waveSpeed = 0;
    float waveMaxSize = 0;
    int dislocatePower = 0;

    void OnRevived() { DoTrigger("OnRevived"); }

private:
    void OnStateEnter() override;
    void OnStateExit() override;
};

} // namespace Morvale::Halcyn::Game
