/*
 * Plays the game as a restless person would, by sending driver commands drawn from seeded dice.
 * `PlayASpell` picks a style: a burst of single actions through `Fidget`, a stretch of flying
 * through `Fly`, or a walk back to the menu. `Act` draws each single action by weight. Whatever an
 * action leaves pressed or tilted is noted in `releases` as the command that undoes it, and
 * `LetGo` sends those commands before a spell that needs free hands.
 */
#include "random_player.h"

#include "driver/commands.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/scene.h"
#include "game/tutorial/tutorial.h"
#include "watched_game.h"
#include "way_out.h"

namespace Morvale::Halcyn::Testing {
namespace {

constexpr std::array keys{"Left", "Right", "Up", "Down", "A", "D", "S", "P",   "Space",  "Return",  "Backspace",
                          "Tab",  "Home",  "1",  "2",    "3", "4", "5", "End", "Delete", "Keypad 1"};

} // namespace

void RandomPlayer::PlayASpell() {
    switch (dice.Below(8)) {
    case 0:
    case 1:
        return Fidget(100, 0.05);
    case 2:
    case 3:
        return Fidget(60, 0.3);
    case 4:
        return Fidget(20, 1.5);
    case 5:
        return Fly();
    default:
        LetGo();
        FindTheMenu(game);
        if (dice.OneIn(2))
            FindARun(game);
        else
            game.Click("Close");
    }
}

void RandomPlayer::Fidget(int count, double longestGap) {
    for (; count > 0; --count) {
        Act();
        game.Wait(dice.Between(0, longestGap));
    }
}

void RandomPlayer::Fly() {
    LetGo();
    game.Do(dice.OneIn(4) ? "autopilot off" : "autopilot on");
    for (int seconds = dice.Below(45); seconds > 0; --seconds) {
        if (dice.OneIn(6))
            game.Do(fmt::format("key press {}", 1 + dice.Below(5)));
        // Tried in this order, and the first that can be clicked ends the search, so at most one
        // is clicked a second. Which way to revive is thrown anew each time.
        for (const char* onwards : {"Ready", "Resume", dice.Pick({"Revive", "ReviveWithAd"}), "Replay", "Play"})
            if (game.Click(onwards))
                break;
        game.Wait(1);
        // Outside a run, each further second has one chance in four of ending the spell early.
        if (Drive::CurrentState() != "GameState" && dice.OneIn(4))
            break;
    }
    // Otherwise the autopilot would go on steering during the spells that follow.
    game.Do("autopilot off");
}

void RandomPlayer::Act() {
    using Self = RandomPlayer;
    static constexpr std::pair<void (Self::*)(), int> weights[] = {
        {&Self::ClickAButton, 220}, {&Self::ClickAnywhere, 30},  {&Self::Drag, 30},        {&Self::HoldOrLift, 30},
        {&Self::PressAKey, 40},     {&Self::PressEscape, 25},    {&Self::Type, 10},        {&Self::LookAway, 6},
        {&Self::Stall, 6},          {&Self::UseAController, 12}, {&Self::MoveTheClock, 6}, {&Self::Resize, 4},
        {&Self::Restart, 1}};
    int total = 0;
    for (const auto& [action, weight] : weights)
        total += weight;
    // The weights add up to 420. A throw of 235 leaves 15 after the first entry and drops below
    // zero at the second, so it clicks anywhere; only 419 restarts. Some entry is always reached,
    // since the throw is less than the total.
    int left = dice.Below(total);
    for (const auto& [action, weight] : weights)
        if ((left -= weight) < 0)
            return (this->*action)();
}

/// Finding every reachable one first would take most of the test's time.
Object* RandomPlayer::PickAButton() {
    // Draws without replacement: a random entry is swapped to the end, tested there and dropped if
    // it cannot be clicked. The loop thus ends after one pass at most, with null if nothing is
    // reachable.
    for (auto untried = FindAllInScenes<Clickable>(); !untried.empty(); untried.pop_back()) {
        std::swap(untried[dice.Below(untried.size())], untried.back());
        if (Object& button = dynamic_cast<Component&>(*untried.back()).GetObject(); Inspection::ClickPoint(button))
            return &button;
    }
    return nullptr;
}

// Gives a point as fractions of the screen, half the time on a button if one can be reached.
// `PickAButton` returns just those that have a click point, hence the unchecked dereference. The
// height is flipped for the command: a quarter up from the bottom is written as 0.75.
std::string RandomPlayer::Place() {
    Vec2 place{dice.Between(0, 1), dice.Between(0, 1)};
    if (Object* button = dice.OneIn(2) ? PickAButton() : nullptr)
        place = glm::clamp(*Inspection::ClickPoint(*button) / Canvas::ScreenSize(), 0.0f, 1.0f);
    return fmt::format("{:.4f} {:.4f}", place.x, 1 - place.y);
}

void RandomPlayer::ClickAButton() {
    Object* button = PickAButton();
    // Panels are left sooner than they are explored, unless their ways out are often passed over.
    if (button && (button->name == "Close" || button->name == "Back" || button->name == "Quit"))
        button = PickAButton();
    // The second pick stands, whatever it is: where one button in four is a way out, it is clicked
    // once in 16 times instead of once in four.
    if (button)
        game.Click(*button);
}

/// No frame runs, so several clicks can fall into one.
void RandomPlayer::ClickAnywhere() {
    for (int clicks = 1 + dice.Below(3); clicks > 0; --clicks) {
        const std::string place = Place();
        for (const char* action : {"move", "down", "up"})
            game.Do(fmt::format("mouse {} {}", action, place));
    }
    if (dice.OneIn(3))
        game.Do(fmt::format("wheel {}", dice.Below(21) - 10));
}

// Uses finger 0, while `HoldOrLift` holds fingers 1 and 2, so a drag does not disturb what is
// held. The finger is lifted where it last moved to.
void RandomPlayer::Drag() {
    std::string place = Place();
    game.Do("pointer down 0 " + place);
    for (int moves = 1 + dice.Below(4); moves > 0; --moves) {
        game.Wait(dice.Between(0, 0.15));
        game.Do("pointer move 0 " + (place = Place()));
    }
    game.Wait(dice.Between(0, 0.05));
    game.Do("pointer up 0 " + place);
}

/// What is held stays down through whatever is done next.
void RandomPlayer::HoldOrLift() {
    // The check for an empty set comes first, as `Below` cannot divide by a limit of zero.
    // Extracting sends a release and forgets it in one go.
    if (!releases.empty() && dice.OneIn(2)) {
        game.Do(releases.extract(std::next(releases.begin(), dice.Below(releases.size()))).value());
        return;
    }
    const bool finger = dice.OneIn(2);
    const int id = 1 + dice.Below(2);
    const std::string what = finger ? fmt::format("{} {}", id, Place()) : dice.Pick(keys);
    const char* device = finger ? "pointer" : "key";
    game.Do(fmt::format("{} down {}", device, what));
    releases.insert(fmt::format("{} up {}", device, what));
}

void RandomPlayer::LetGo() {
    // The set is emptied before the first command goes out, so no release is sent twice.
    for (const std::string& release : std::exchange(releases, {}))
        game.Do(release);
}

void RandomPlayer::PressAKey() {
    game.Do(fmt::format("key press {}", dice.Pick(keys)));
}

/// Half the time, in the same frame as the next action.
void RandomPlayer::PressEscape() {
    game.Do("key down Escape");
    if (dice.OneIn(2))
        ClickAButton();
    game.Do("key up Escape");
}

void RandomPlayer::Type() {
    // The text is an argument and not the format, so the braces in `{}%s` reach the game as they
    // are.
    game.Do(fmt::format("type {}", dice.Pick({"Ada", "Zoé 7", "<b>;|", "\"\\", "日本語🚀", "-99999999999", "{}%s",
                                              "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"})));
    if (dice.OneIn(2))
        game.Do("key press Return");
}

void RandomPlayer::UseAController() {
    if (dice.OneIn(2)) {
        const char* button = dice.Pick({"South", "East", "West", "North", "LeftShoulder", "Back", "Start"});
        game.Do(fmt::format("button down {}", button));
        game.Wait(dice.Between(0, 0.1));
        game.Do(fmt::format("button up {}", button));
    } else if (dice.OneIn(4) && !Game::Tutorial::Active()) { // the autopilot could not finish it by tilting
        game.Do(fmt::format("tilt {}", dice.Below(361) - 180));
        releases.insert("tilt 0");
    } else {
        game.Do(fmt::format("axis {:.2f}", dice.Between(-1, 1)));
        releases.insert("axis 0");
    }
}

void RandomPlayer::LookAway() {
    game.Do("pause");
    // The time passes between pause and resume; 90,000 seconds are 25 hours, enough to cross into
    // another day.
    game.Do(fmt::format("stall {}", dice.Pick({0.1, 3.0, 400.0, 90'000.0})));
    game.Do("resume");
}

void RandomPlayer::Stall() {
    game.Do(fmt::format("stall {}", dice.Pick({0.0, 0.1, 0.5, 2.0, 20.0, 600.0})));
}

void RandomPlayer::MoveTheClock() {
    constexpr int hour = 3600, day = 24 * hour, year = 365 * day;
    // The clock can go back as well as forward. The longest step, two years, is 63,072,000 seconds
    // and fits in an int.
    const int direction = dice.Pick({-1, 1});
    game.Do(fmt::format("clock {}", direction * dice.Pick({1, 299, hour, 5 * hour, day, 9 * day, 2 * year})));
}

void RandomPlayer::Resize() {
    game.Do(fmt::format("resize {}", dice.Pick({"1280x720", "1024x768", "1680x720", "640x360", "720x1280"})));
}

void RandomPlayer::Restart() {
    game.Do("restart");
}

} // namespace Morvale::Halcyn::Testing
