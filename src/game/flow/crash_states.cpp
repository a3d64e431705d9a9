/*
 * Carries the run through a crash and, where it follows, the revive. CrashState keeps ticking the
 * game during slow motion, then fires one of two triggers; ReviveState does all its work on entry
 * and triggers its way out. The first raises OnColliderSet with false and the second with true.
 * HasRevived, set by the revive, sends a later crash to the run's end.
 */
#include "game/flow/crash_states.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/music/music_player.h"

namespace Morvale::Halcyn::Game {

using namespace Presentation;

namespace {

constexpr float untilStopped = -1;

} // namespace

CrashState::CrashState() {
    DeclareTriggers({"ShowGameOver", "ShowRunEnd"});
}

void CrashState::OnStateEnter() {
    const float duration = inTransitionCurve.LastKey().time;
    InvokeUnmanaged(Event::OnColliderSet, false);
    // The effect gets no end of its own, unlike the music and the timer, so slow motion outlasts
    // this state until something stops it.
    HalcynEffects::SlowmotionEffect(inTransitionCurve, untilStopped);
    MusicPlayer::SlowMoOn(duration);
    TimeEvent(*this, &CrashState::OnSlowMoEnd, duration);
}

void CrashState::OnStateUpdate() {
    HalcynEvents::InvokeGameUpdate();
}

void CrashState::OnSlowMoEnd() {
    const auto& ftue = AllStats::Global().FTUE;
    if (AllStats::Temporary().HasRevived || ftue.firstChallengeComplete() || ftue.brandNew())
        ShowRunEnd();
    else
        ShowGameOver();
}

ReviveState::ReviveState() {
    DeclareTriggers({"OnRevived"});
}

void ReviveState::OnStateEnter() {
    auto& run = AllStats::Temporary();
    Register(*this, Event::OnRevive);
    InvokeUnmanaged(Event::OnColliderSet, true);
    Invoke(*this, Event::OnRevive);
    HalcynEffects::ShockwaveEffect({run.PlayerXPosition, 0, 0}, waveSpeed, waveMaxSize, dislocatePower);
    run.HasRevived = true;
    OnRevived();
}

void ReviveState::OnStateExit() {
    Unregister(*this, Event::OnRevive);
}

} // namespace Morvale::Halcyn::Game
