/*
 * Plays whole runs by command and reports on the one in progress. `Launch` and `ReturnToMenu` both
 * rest on `PressUntil`, which lets the game run and presses whichever wanted button is on offer
 * until a condition holds. `PlayRuns` joins them with a small script for the flight and the crash.
 * The other commands change the stored profile directly, without going through the menus.
 */
#include "driver/commands.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "enemies/enemy_cube.h"
#include "enemies/enemy_spawner.h"
#include "engine/scene/scene.h"
#include "game/ship/player.h"
#include "game/world/stage_manager.h"

namespace Morvale::Halcyn::Drive {
namespace {

// Without a player the state gets no "run" at all, so a pointer into it finds nothing. Where there
// is a player, the spawner and the stage manager must exist too, as both are used unchecked.
void DescribeRun(Json& state) {
    const auto* player = FindInScenes<Game::Player>();
    if (!player)
        return;
    Json enemies = Json::array();
    for (const Enemies::EnemyCube* enemy : FindInScenes<Enemies::EnemySpawner>()->LiveEnemies())
        enemies.push_back(enemy->GetTypeName());

    const auto& run = AllStats::Temporary();
    state["run"] = {{"difficulty", NameOf(Difficulty::Current())},
                    {"distance", run.compoundDistance},
                    {"score", run.compoundScore},
                    {"stage", FindInScenes<Game::StageManager>()->Stage()},
                    {"shipX", player->GetObject().Position().x},
                    {"speed", run.GroundSpeed},
                    {"braking", run.Braking},
                    {"deadZone", run.DeadZoneFeedbackRate},
                    {"enemies", std::move(enemies)}};
}

using ButtonNames = std::initializer_list<const char*>;

/// Presses the first of them that is on offer, if any is.
void PressOneOf(Driver& driver, ButtonNames names) {
    // The order of the names decides, not the order of the buttons: with Play and Ready both on
    // offer, `Launch` gets Ready, the first in its list.
    const Json buttons = driver.State()["buttons"];
    for (const char* name : names)
        if (std::ranges::find(buttons, Json(name)) != buttons.end()) {
            driver.Execute(fmt::format("click {}", name));
            return;
        }
}

// Gives up after 120 attempts of half a second, a minute in all. The condition is tried before
// each press, so nothing is pressed once it holds. It may keep a count from one attempt to the
// next, as `ReturnToMenu` does.
bool PressUntil(Driver& driver, ButtonNames names, const std::function<bool()>& arrived) {
    constexpr int attempts = 120;
    constexpr double secondsPerAttempt = 0.5;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (driver.RunUntil(arrived, secondsPerAttempt))
            return true;
        PressOneOf(driver, names);
    }
    return false;
}

void Launch(Driver& driver) {
    const auto flying = [] { return AllStats::Temporary().GameActive; };
    if (!PressUntil(driver, {"Ready", "Play", "Replay", "OK", "No", "Close"}, flying))
        throw CommandError("no run has started");
}

/// To a main screen that has had its say and come to rest.
void ReturnToMenu(Driver& driver) {
    constexpr int framesToSettle = 5 * Time::framesPerSecond;
    // Lives outside the condition because settling takes longer than one attempt of `PressUntil`.
    // Each call counts as a frame, and any other state starts the count again.
    int quietFrames = 0;
    const auto atRest = [&] {
        quietFrames = CurrentState() == "MainMenu" ? quietFrames + 1 : 0;
        return quietFrames > framesToSettle;
    };
    // Play and Replay are left out, since `Launch` presses those to start a run.
    if (!PressUntil(driver, {"OK", "No", "Close"}, atRest))
        throw CommandError("the main screen was not reached");
}

/// Short runs, each to its crash. Most are replays; every fifth, and the last, is left for the main screen.
void PlayRuns(Driver& driver, int count) {
    constexpr int runsPerVisit = 5;
    // Inside the loop, the count is of the runs still to come. For 7 runs it goes from 6 to 0, so
    // the keys pressed are 2, 1, 5, 4, 3, 2, 1 and the main screen is visited after the second and
    // the seventh. Zero or less plays nothing.
    while (count-- > 0) {
        Launch(driver);
        // The last line waits for Replay to be on offer, which is what the next `Launch` presses.
        // The lines keep their indentation, so `Run` is given leading spaces.
        driver.Run(fmt::format(R"(autopilot on
                                  seconds 4
                                  key press {}
                                  seconds 4
                                  autopilot off
                                  until DeathState
                                  seconds 1
                                  click Close
                                  until EndRunState
                                  within 30 /buttons has "Replay")",
                               1 + count % runsPerVisit));
        if (count % runsPerVisit == 0)
            ReturnToMenu(driver);
    }
}

/// Puts the profile past the tutorial and the welcomes that follow it.
void SkipTutorial() {
    auto& ftue = AllStats::Global().FTUE;
    ftue.CompleteTutorial();
    while (!ftue.ended())
        ftue.NextStage();
}

/// The menu would leave a difficulty that is locked, so the levels that open it come with it.
void ChooseDifficulty(std::string_view name) {
    const auto chosen = std::ranges::find(allDifficultyLevels, name, NameOf);
    if (chosen == allDifficultyLevels.end())
        throw CommandError(fmt::format("there is no difficulty \"{}\"", name));
    auto& levels = AllStats::Global().playerLevel;
    // The level that opens a difficulty is that of the one before it: for number 2, entry 1 is
    // raised to requirement 2. Difficulties already open are passed over, so a level earned in
    // play is not overwritten.
    for (int opened = 1; opened <= static_cast<int>(*chosen); ++opened)
        if (levels.Locked(opened))
            levels[opened - 1] = PlayerLevelStat::levelRequirements.at(static_cast<std::size_t>(opened));
    Difficulty::SetCurrent(*chosen);
}

} // namespace

void AddRunCommands(Driver& driver) {
    driver.onDescribeState.Connect(driver, DescribeRun);
    driver.AddCommand("veteran", [](Arguments&, Json&) { SkipTutorial(); });
    driver.AddCommand("difficulty", [](Arguments& arguments, Json&) { ChooseDifficulty(arguments.Word()); });
    driver.AddCommand("launch", [&](Arguments&, Json&) { Launch(driver); });
    driver.AddCommand("runs", [&](Arguments& arguments, Json&) { PlayRuns(driver, RoundToInt(arguments.Number())); });
}

} // namespace Morvale::Halcyn::Drive
