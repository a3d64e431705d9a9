/*
 * Moves the game's time by command and measures how long frames take. `timing` reports on the
 * frames since it was last asked, from a list that a listener on `afterFrame` fills.
 */
#include "driver/commands.h"

#include <numeric>

namespace Morvale::Halcyn::Drive {
namespace {

double Duration(Arguments& arguments) {
    const double duration = arguments.Number();
    if (duration < 0)
        throw CommandError("time cannot run backwards");
    return duration;
}

void AddTiming(Driver& driver) {
    // Shared by the listener and the command, as both outlive this function.
    const auto frameTimes = std::make_shared<std::vector<double>>();
    driver.afterFrame.Connect(driver, [frameTimes](double seconds) { frameTimes->push_back(seconds * 1000); });
    driver.AddCommand("timing", [&driver, frameTimes](Arguments&, Json& answer) {
        auto times = std::exchange(*frameTimes, {});
        answer["frames"] = times.size();
        // Added after the count is taken: no frames are reported as 0, yet the figures below have
        // a value to work on.
        if (times.empty())
            times.push_back(0);
        std::ranges::sort(times);
        answer["meanMs"] = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
        // Of 200 sorted times this takes index 198; up to 100 times it is the longest.
        answer["p99Ms"] = times[times.size() * 99 / 100];
        answer["maxMs"] = times.back();
        answer["drawCalls"] = std::exchange(driver.mostDrawCalls, 0);
    });
}

} // namespace

void AddTimeCommands(Driver& driver) {
    driver.AddCommand("frames", [&](Arguments& arguments, Json&) { driver.Frames(RoundToInt(Duration(arguments))); });
    driver.AddCommand("seconds", [&](Arguments& arguments, Json&) { driver.Seconds(Duration(arguments)); });
    driver.AddCommand("stall", [&](Arguments& arguments, Json&) { driver.Step(Duration(arguments)); });
    // May be negative, unlike the durations, because a calendar can be set back.
    driver.AddCommand("clock", [&](Arguments& arguments, Json&) { driver.Device().clock->Shift(arguments.Number()); });
    driver.AddCommand("pause", [&](Arguments&, Json&) { driver.GetRuntime().SetPaused(true); });
    driver.AddCommand("resume", [&](Arguments&, Json&) { driver.GetRuntime().SetPaused(false); });
    driver.AddCommand("restart", [&](Arguments&, Json&) { driver.Restart(); });
    AddTiming(driver);
}

} // namespace Morvale::Halcyn::Drive
