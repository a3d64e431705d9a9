/*
 * Gets the game back to the main menu, or into a moving run, by clicking whatever way out is on
 * offer. Both functions hand `PressOn` a list of button names and a test of arrival; it clicks at
 * most one of them per try, plays on for half a second and gives up with a `Fault` once its
 * patience runs out.
 */
#include "way_out.h"

#include "data/all_stats.h"
#include "driver/commands.h"
#include "engine/canvas/inspection.h"
#include "engine/scene/scene.h"
#include "game/tutorial/tutorial.h"
#include "watched_game.h"

namespace Morvale::Halcyn::Testing {
namespace {

constexpr double secondsPerTry = 0.5;

/// Clicks the first of those buttons that is on offer, over and over, until `arrived`.
void PressOn(WatchedGame& game, std::string_view goal, double patience, const std::vector<const char*>& buttons,
             const std::function<bool()>& arrived) {
    game.Note(fmt::format("looking for {}", goal));
    // Patience is counted in seconds of play, not of real time. Arrival is tested before the
    // deadline, so a goal reached on the last try still counts.
    for (const double end = game.SecondsPlayed() + patience; !arrived(); game.Wait(secondsPerTry)) {
        if (game.SecondsPlayed() > end) {
            const Drive::Json state = game.Driver().State();
            throw WatchedGame::Fault(fmt::format("no way to {} from {}, with the buttons {} and the texts {}", goal,
                                                 state["states"].dump(), state["buttons"].dump(),
                                                 state["texts"].dump()));
        }
        if (!Inspection::Find("PicturePanel/TIER").empty()) // a developer's card, which only its key takes away
            game.Do("key press Tab");
        // The order is a priority: the first name that can be clicked ends the try.
        for (const char* name : buttons)
            if (game.Click(name))
                break;
    }
}

} // namespace

void FindTheMenu(WatchedGame& game) {
    constexpr double patience = 200; // seconds: the tutorial may have to be flown, and a server waited for
    game.Do("autopilot on");
    // The test acts as well: it clicks `Pause` itself, and the panel that opens proves that the
    // menu's buttons answer.
    const auto arrived = [&] {
        if (!Game::Tutorial::Active() && game.Click("Pause"))
            game.Wait(secondsPerTry);
        return Drive::CurrentState() == "OptionsPanel" && SceneManager::Instance().IsLoaded("MainMenu");
    };
    PressOn(game, "the menu", patience,
            {"OK", "No", "Outside", "LocalSave", "EndRun", "Close", "Back", "Resume", "Ready", "Options"}, arrived);
    game.Do("autopilot off");
}

void FindARun(WatchedGame& game) {
    constexpr double patience = 60;
    const auto moving = [&] {
        if (Drive::CurrentState() == "MainMenu")
            game.Click("Easy"); // open to all, and free
        // The distance has to grow within one try, so a run that is loaded but stands still does
        // not count.
        const auto before = AllStats::Temporary().compoundDistance;
        game.Wait(secondsPerTry);
        return Drive::CurrentState() == "GameState" && AllStats::Temporary().compoundDistance > before;
    };
    PressOn(game, "a run", patience, {"OK", "No", "LocalSave", "Ready", "Resume", "Play", "Close", "Back"}, moving);
}

} // namespace Morvale::Halcyn::Testing
