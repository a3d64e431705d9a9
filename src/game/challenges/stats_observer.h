#pragma once

#include "framework/events/halcyn_events.h"

namespace Morvale::Halcyn::Game {

/// Turns what happens while a run is played into the counters of the challenges and the totals of the records.
class StatsObserver final : public Component {
public:
    /// Before the first stage, a bounce is left for the tutorial's observer to count.
    bool ignoreBounceReset = false;

    /// Counts the bounce that the ship has reported, if any, and clears the report.
    static void CountBounce();

    /// A stage has started in this scene: time and distance are counted from then on.
    bool Begun() const { return begun; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    template <class Handler, class... Payload>
    void WhileActive(EventKey<Payload...> event, Handler handler);

    void OnPlayerStage(bool begins);
    void CountBraking();
    static void CountTimeAndDistance();

    bool begun = false;
    bool wasBraking = false;
};

} // namespace Morvale::Halcyn::Game
