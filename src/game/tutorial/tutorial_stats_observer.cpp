/*
 * Turns steering, braking and bounces into tutorial stats, frame by frame, while the game is
 * active. It disables itself on waking and is enabled after the tutorial's predelay, or not at all
 * if no tutorial is active by then.
 */
#include "game/tutorial/tutorial_stats_observer.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/stats_observer.h"
#include "game/tutorial/tutorial.h"

namespace Morvale::Halcyn::Game {

void TutorialStatsObserver::OnWake() {
    SetEnabled(false);
    regularObserver->ignoreBounceReset = Tutorial::Active();
    const auto enable = [this] { SetEnabled(true); };
    if (Tutorial::Active())
        StartGameEvent(*this, enable, tutorial->predelay);
}

void TutorialStatsObserver::OnFrame() {
    TemporaryStats& run = AllStats::Temporary();
    if (!run.GameActive)
        return;

    RunStats& stats = AllStats::CurrentRun();
    if (currentInclination < -turnThreshold)
        stats.tutorialLeftTurn.single = 1;
    if (currentInclination > turnThreshold)
        stats.tutorialRightTurn.single = 1;

    // Any frame without braking restarts the timer: with a threshold of 1 second, two presses of
    // 0.6 seconds do not count.
    brakeTimer = run.Braking ? brakeTimer + Time::Delta() : 0;
    if (run.Braking && brakeTimer >= brakeThreshold)
        stats.tutorialBrake.single = 1;

    StatsObserver::CountBounce();
    if (!regularObserver->Begun())
        run.compoundTime += Time::Delta();
}

} // namespace Morvale::Halcyn::Game
