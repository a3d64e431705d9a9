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

/// Presses the first button on offer that leads towards a run, if there is one.
void PressOnwards(Driver& driver) {
    const Json buttons = driver.State()["buttons"];
    for (const char* name : {"Ready", "Play", "Replay", "OK", "No", "Close"})
        if (std::ranges::find(buttons, Json(name)) != buttons.end()) {
            driver.Execute(fmt::format("click {}", name));
            return;
        }
}

void Launch(Driver& driver) {
    constexpr int attempts = 120;
    constexpr double secondsPerAttempt = 0.5;
    const auto flying = [] { return AllStats::Temporary().GameActive; };
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (driver.RunUntil(flying, secondsPerAttempt))
            return;
        PressOnwards(driver);
    }
    throw CommandError("no run has started");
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
}

} // namespace Morvale::Halcyn::Drive
