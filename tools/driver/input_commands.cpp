/*
 * Stands in for the player's hands: text commands become touch, mouse, keyboard, controller and
 * tilt events, or a new screen size. A handler takes its words from `Arguments` in order, checks
 * them, and passes an event to `Input::Post`; `resize` alone goes to the runtime instead. Because
 * words are used up as they are read, the order of the reads is the syntax of the command.
 */
#include "driver/commands.h"

#include "engine/input/input.h"
#include "platform/desktop/keyboard.h"
#include "platform/desktop/window.h"

// Input shows in the next frame, as it does from the window. Only `key press` and `type` run frames themselves.
namespace Morvale::Halcyn::Drive {
namespace {

using namespace Platform;

// Both ends are allowed: with a lowest of -1, the values -1 and 1 pass and 1.2 is refused.
float Fraction(Arguments& arguments, double lowest) {
    const double value = arguments.Number();
    if (value < lowest || value > 1)
        throw CommandError(fmt::format("{} is not between {} and 1", value, lowest));
    return static_cast<float>(value);
}

void PostPointer(Arguments& arguments, std::optional<int> id) {
    using enum PointerEvent::Kind;
    const std::string action = arguments.Choice({"down", "move", "up"});
    const auto kind = action == "down" ? Down : action == "up" ? Up : Move;
    // Braces make the values read from left to right: the id, unless the caller has fixed it, then
    // the two fractions. Round brackets would leave that order open.
    Input::Post(
        PointerEvent{kind, id ? *id : RoundToInt(arguments.Number()), Fraction(arguments, 0), Fraction(arguments, 0)});
}

void PostKey(Driver& driver, Arguments& arguments) {
    const std::string action = arguments.Choice({"down", "up", "press"});
    const std::optional<Key> key = Desktop::KeyFromName(arguments.Rest());
    const auto post = [&](bool down) {
        // A name that gives no key posts nothing, though a press still runs its frames.
        if (key)
            Input::Post(KeyEvent{*key, down});
        // The game sees the key held for one frame before it is let go, so a press takes two
        // frames in all.
        if (action == "press")
            driver.Frames(1);
    };
    if (action != "up")
        post(true);
    if (action != "down")
        post(false);
}

void PostFromController(InputEvent event) {
    // The count goes first, so that a controller is present by the time its event arrives.
    Input::Post(PadCountEvent{1});
    Input::Post(std::move(event));
}

void PostButton(Arguments& arguments) {
    static const std::map<std::string, PadButton> names{
        {"South", PadButton::South},
        {"East", PadButton::East},
        {"West", PadButton::West},
        {"North", PadButton::North},
        {"LeftShoulder", PadButton::LeftShoulder},
        {"RightShoulder", PadButton::RightShoulder},
        {"Back", PadButton::Back},
        {"Start", PadButton::Start},
    };
    const bool down = arguments.Choice({"down", "up"}) == "down";
    // The name is optional, so `button down` alone means South.
    const auto named = names.find(arguments.Empty() ? "South" : arguments.Word());
    if (named == names.end())
        throw CommandError("a controller has no such button");
    PostFromController(PadButtonEvent{named->second, down});
}

/// The device is turned like a steering wheel; positive is to the right.
void PostTilt(Arguments& arguments) {
    // An angle of 0 leaves just this pose. Multiplying on the right turns the device about its own
    // forward axis, and the minus sign makes a positive angle go to the right.
    const Quat heldUpright = AngleAxis(90, Axis::right);
    const Quat attitude = heldUpright * AngleAxis(-static_cast<float>(arguments.Number()), Axis::forward);
    Input::Post(AttitudeEvent{attitude.x, attitude.y, attitude.z, attitude.w});
}

} // namespace

void AddInputCommands(Driver& driver) {
    driver.AddCommand("pointer", [](Arguments& arguments, Json&) { PostPointer(arguments, std::nullopt); });
    // With the id fixed, the line holds only an action and two fractions, as in `mouse down 0.5
    // 0.5`.
    driver.AddCommand("mouse", [](Arguments& arguments, Json&) { PostPointer(arguments, mousePointer); });
    driver.AddCommand(
        "wheel", [](Arguments& arguments, Json&) { Input::Post(WheelEvent{static_cast<float>(arguments.Number())}); });
    driver.AddCommand("key", [&](Arguments& arguments, Json&) { PostKey(driver, arguments); });
    driver.AddCommand("type", [&](Arguments& arguments, Json&) {
        Input::Post(TextEvent{arguments.Rest()});
        driver.Frames(1);
    });
    driver.AddCommand("axis",
                      [](Arguments& arguments, Json&) { PostFromController(PadAxisEvent{Fraction(arguments, -1)}); });
    driver.AddCommand("button", [](Arguments& arguments, Json&) { PostButton(arguments); });
    driver.AddCommand("tilt", [](Arguments& arguments, Json&) { PostTilt(arguments); });
    driver.AddCommand("resize", [&](Arguments& arguments, Json&) {
        const auto size = Desktop::WindowSize::Parse(arguments.Word());
        driver.GetRuntime().SetScreenSize({size.width, size.height});
    });
}

} // namespace Morvale::Halcyn::Drive
