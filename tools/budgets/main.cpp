/*
 * Measures one subject a process, named on the command line, and prints a table row for each
 * figure. `main` looks the name up in `subjects` and calls the function found there. Those that
 * measure frames bring the game to the wanted state with scripts and then construct a
 * `FrameCosts`, which counts only the frames from there on. A figure over its budget shows in its
 * row alone: the exit status is 1 for an exception, and 2 for an unknown subject.
 */
#include "app/main_loop.h"
#include "budgets/beat.h"
#include "budgets/measures.h"
#include "driver/commands.h"
#include "engine/render/splash_screen.h"
#include "presentation/effects/vfx_options.h"

#include <fmt/ranges.h>

#include <chrono>

// Holds the real game against its budgets. Each subject has a process to itself, so that it starts cold.
namespace Morvale::Halcyn::Budgets {
namespace {

using Drive::Driver;
using Drive::Json;

constexpr double frameMilliseconds = 1000.0 / Time::framesPerSecond;

void Choose(Driver& driver, std::string_view stat, int value) {
    driver.Execute(fmt::format("patch /globalStats/<{}>k__BackingField/value {}", stat, value));
}

void PrepareForExtreme(Driver& driver) {
    driver.Run("veteran\nequip\ndifficulty Extreme");
    Choose(driver, "Energy", 1000);
    Choose(driver, "HardCurrency", 1000);
}

/// The autopilot flies with every bonus in turn, crashes, is revived and flies on.
void FlyAndCrash(Driver& driver, double secondsPerBonus) {
    // Each bonus gets its own stretch of flight: 15 seconds a bonus make 75 before the crash, 0.5
    // make 2.5.
    for (int key = 1; key <= 5; ++key)
        driver.Run(fmt::format("key press {}\nseconds {}", key, secondsPerBonus));
    // The autopilot steers round enemies, so it is off until the ship has crashed, and takes over
    // again after the revival.
    driver.Run(R"(autopilot off
                  until DeathState
                  seconds 1
                  click Revive
                  autopilot on
                  seconds 1
                  expect /states has "GameState"
                  expect /errors 0)");
}

void UndrawnFrames() {
    Driver driver({});
    PrepareForExtreme(driver);
    driver.Run("launch\nautopilot on");
    const FrameCosts costs(driver);
    driver.Seconds(4); // the countdown
    FlyAndCrash(driver, 15);
    PrintRow("undrawn frame on Extreme, with bonuses and a crash: mean", costs.Mean(), 0.5);
    PrintRow("... 99th percentile", costs.Percentile(99), 2);
    PrintRow("... longest", costs.Percentile(100), 8);
}

void DrawnFrames() {
    // The index becomes the `VFXTier`, so the order must be that of its enumerators. A tier
    // without a budget gets a row without a verdict.
    constexpr std::array<std::pair<const char*, std::optional<double>>, 3> tiers{
        {{"low", 16}, {"medium", std::nullopt}, {"high", 33}}};
    Driver driver({});
    PrepareForExtreme(driver);
    driver.Run(
        "within 30 /scene \"MainMenu\"\nrender on\nframes 30\nrender off\nlaunch\nautopilot on\nseconds 8\nrender on");
    for (int tier = 0; const auto& [name, budget] : tiers) {
        Presentation::VFXOptions::SwitchTierTo(static_cast<VFXTier>(tier++));
        // These frames run before `costs` exists, which keeps whatever the switch costs them out
        // of the tier's mean.
        driver.Frames(5);
        const FrameCosts costs(driver);
        driver.Seconds(4);
        PrintRow(fmt::format("drawn frame on Extreme, 1280x720, {} tier: mean", name), costs.Mean(), budget);
    }
    // The loop leaves its last tier on, so the crash is measured at high.
    const FrameCosts costs(driver);
    FlyAndCrash(driver, 0.5);
    PrintRow("... longest, with every bonus and a crash", costs.Percentile(100), std::nullopt);
    PrintRow("... most draw calls", driver.mostDrawCalls, 150, "");
    PrintRow("resident memory at its peak, rasteriser included", PeakResidentMemory(), 300, "MB");
}

/// Frames come at the display's pace, so a wait costs the player as much as work does.
Cost TimeUntil(Driver& driver, const std::function<bool()>& condition) {
    // Held against the sum of the steps, not against a clock: the time that a player would have
    // waited.
    constexpr double patience = 30'000;
    const FrameCosts costs(driver);
    Cost total;
    // A frame that took 50 ms counts as 50 and moves the game by 50 in the next step, while one of
    // 3 ms counts as a whole frame's time. A condition that holds at once costs nothing.
    for (double step = frameMilliseconds; !condition();) {
        if (total.wall > patience)
            throw std::runtime_error("the game does not get there");
        driver.Step(step / 1000);
        step = std::max(costs.frames.back().wall, frameMilliseconds);
        total = total + Cost{step, costs.frames.back().cpu};
    }
    return total;
}

// `shaders` only names the row: both launch subjects run the same code, and the state of the cache
// is up to whoever starts the process.
void Launch(std::string_view shaders) {
    // Before `main`, the libraries were loaded: work for the processor, whose clock has counted it.
    const Cost start{Cost::Now().wall - Cost::Now().cpu, 0};
    Driver driver({});
    driver.Run("veteran\nrender on\nframes 1");
    // `start` lies back by the processor time already spent, so 120 ms of work before it add 120
    // to both the wall and the processor figure.
    const Cost firstPicture = Cost::Now() - start;
    PrintRow(fmt::format("launch to the first picture, shaders {}", shaders), firstPicture, 500);

    TimeUntil(driver, SplashScreen::IsFinished);
    const Cost loading = TimeUntil(driver, [&] { return Drive::CurrentState() == "MainMenu"; });
    PrintRow("... to the menu, the splash aside", firstPicture + loading, 1000);
}

void SceneLoads() {
    Driver driver({});
    PrepareForExtreme(driver);
    const auto workUntil = [&](std::string_view script) {
        const FrameCosts costs(driver);
        driver.Run(script);
        return costs.Total();
    };
    // Leaves the game in EndRunState, from which both measured scripts start with a click.
    constexpr std::string_view crash = "launch\nuntil DeathState\nseconds 1\nclick Close\nuntil EndRunState\nseconds 6";
    driver.Run(crash);
    PrintRow("loading the game scene for a replay", workUntil("click Replay\nuntil BonusSelectorState"), 100);
    driver.Run(crash);
    PrintRow("loading the menu after a run", workUntil("click Close\nwithin 5 /scene \"MainMenu\""), std::nullopt);
}

void Growth() {
    Driver driver({});
    driver.Run("veteran\nequip");
    // Only the last 10 runs are measured, so `count` must be at least 10. The calls add up: 0 + 10
    // runs for the first, then 80 + 10 more, make 100.
    const auto afterRuns = [&](int count) {
        driver.Run(fmt::format("runs {}", count - 10));
        const FrameCosts costs(driver);
        driver.Run("runs 10");
        return std::tuple(driver.State(), ResidentMemory(), costs.Percentile(50).cpu);
    };
    const auto [early, earlyMemory, earlyFrame] = afterRuns(10);
    const auto [late, lateMemory, lateFrame] = afterRuns(90);
    for (const char* count : {"objects", "subscriptions", "timers"})
        PrintRow(fmt::format("{} after 100 runs, against after 10", count), late[count], early[count], "");
    PrintRow("... resident memory, with 5% to spare", lateMemory, earlyMemory * 1.05, "MB");
    PrintRow("... median frame, with 10% for noise", lateFrame * 1000, earlyFrame * 1000 * 1.1, "µs");
}

/// Real time through the game's own main loop and window: whatever the pace of the pictures, the game must keep the
/// pace of the clock on the wall. Game seconds are counted at a time scale of 1, whatever the run's.
void Pace() {
    using Clock = std::chrono::steady_clock;
    constexpr double warmUp = 2;
    constexpr double measured = 20;
    Driver driver({});
    driver.Run("veteran\nequip\ndifficulty Normal\nlaunch\nautopilot on\nseconds 4");
    Presentation::VFXOptions::SwitchTierTo(VFXTier::high);

    Platform::Desktop::Window window({.size = {1280, 720}, .offscreen = true});
    double gameSeconds = 0;
    bool timeStood = false;
    App::MainLoop loop(window, driver.GetRuntime(), [&](float seconds, double) {
        driver.Step(seconds);
        // Stays set once it is, from the warm-up on: a single frame at a scale of 0 fails the
        // whole run below.
        timeStood = timeStood || Time::Scale() == 0;
        // A delta of 0.008 at a scale of 0.5 counts as 0.016 seconds; a scale of 0 would divide by
        // zero.
        if (Time::Scale() > 0)
            gameSeconds += Time::Delta() / Time::Scale();
    });
    const auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (const auto start = Clock::now(); secondsSince(start) < warmUp;) // shaders, caches
        loop.Turn();

    gameSeconds = 0;
    int pictures = 0;
    const auto start = Clock::now();
    for (; secondsSince(start) < measured; ++pictures)
        loop.Turn();
    // The last turn ends past the 20 seconds, so the ratio takes the time that really passed.
    const double realSeconds = secondsSince(start);
    if (timeStood || Drive::CurrentState() != "GameState")
        throw std::runtime_error("the autopilot's run did not last");
    PrintRow("pace: game seconds per real second, 1280x720, high tier", gameSeconds / realSeconds, 1, 0.02,
             pictures / realSeconds);
}

const std::map<std::string, void (*)()> subjects{
    {"heading", PrintHeading},
    {"undrawn", UndrawnFrames},
    {"drawn", DrawnFrames},
    {"first-launch", [] { Launch("never compiled before"); }},
    {"launch", [] { Launch("in the driver's cache"); }},
    {"loads", SceneLoads},
    {"growth", Growth},
    {"pace", Pace},
    {"beat", Beat},
};

} // namespace
} // namespace Morvale::Halcyn::Budgets

int main(int argc, char** argv) {
    using Morvale::Halcyn::Budgets::subjects;
    // Without exactly one argument the empty name is looked up, which no subject has, and the
    // usage follows.
    const auto subject = subjects.find(argc == 2 ? argv[1] : "");
    if (subject == subjects.end()) {
        fmt::print(stderr, "usage: halcyn-budgets {}\n", fmt::join(subjects | std::views::keys, "|"));
        return 2;
    }
    try {
        subject->second();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "halcyn-budgets {}: {}\n", subject->first, error.what());
        return 1;
    }
}
