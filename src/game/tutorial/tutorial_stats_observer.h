#pragma once

#include "game/controls/inclination_listener.h"

namespace Morvale::Halcyn::Game {

class StatsObserver;
class Tutorial;

/// Counts the turns, the braking, the bounces and the time of the tutorial, in which no stage of a run has begun.
class TutorialStatsObserver final : public InclinationListener {
public:
    Ref<StatsObserver> regularObserver;
    Ref<Tutorial> tutorial;
    float turnThreshold = 0;  ///< a steering value, which must be passed
    float brakeThreshold = 0; ///< seconds without a release

    void OnWake() override;
    void OnInclination(float inclination) override { currentInclination = inclination; }
    void OnFrame() override;

private:
    float currentInclination = 0;
    float brakeTimer = 0;
};

} // namespace Morvale::Halcyn::Game
