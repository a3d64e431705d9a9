#pragma once

#include "data/all_stats.h"
#include "framework/events/halcyn_events.h"
#include "support/game_test.h"

#include <deque>

namespace Morvale::Halcyn::Testing {

/// The real game, flown by a profile that is past the tutorial.
class RunTest : public GameTest {
protected:
    /// God mode needs the developer tools.
    RunTest() { settings = R"({"developerTools": true})"; }

    /// Starts the game and stops at the run's first frame. `setUp` holds driver commands for before the loading.
    void StartRun(std::string_view setUp = {});
    /// The same on a road where nothing can hit the ship, up to the first stage's start.
    void StartSafeStage(std::string_view setUp = {});
    /// Closes all four lanes that far ahead of the ship.
    void LayWallAhead(float distance = 2);
    /// Has an enemy hit the ship, and stops at the crash's first frame.
    void HitAnEnemy();

    /// The scene's one component of that class.
    template <class T>
    static T& The() {
        return *Ref(FindInScenes<T>(Search::IncludeInactive));
    }
    static TemporaryStats& Live() { return AllStats::Temporary(); }
    static float ShipX();

    /// How often the event is raised from now on.
    template <class... Payload>
    const int& Count(EventKey<Payload...> event) {
        Counter& counter = counters.emplace_back();
        HalcynEvents::Subscribe(counter, event, [&counter](Payload...) { ++counter.count; });
        return counter.count;
    }

    Tracked listener;

private:
    struct Counter : Tracked {
        int count = 0;
    };
    std::deque<Counter> counters;
};

} // namespace Morvale::Halcyn::Testing
