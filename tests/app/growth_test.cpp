/*
 * Plays five runs, then ten more, and fails if the game then holds more objects, subscriptions or
 * timers than before.
 */
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {
namespace {

using ManyRuns = GameTest;

TEST_F(ManyRuns, LeaveNoObjectsSubscriptionsOrTimersBehind) {
    Play("veteran\nequip\nruns 5");
    // Taken after five runs, so that what they create once does not count as growth.
    const Drive::Json early = Driver().State();
    Play("runs 10");
    const Drive::Json late = Driver().State();
    for (const char* count : {"objects", "subscriptions", "timers"})
        EXPECT_LE(late[count].get<int>(), early[count].get<int>()) << count;
}

} // namespace
} // namespace Morvale::Halcyn::Testing
