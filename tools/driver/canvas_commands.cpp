#include "driver/commands.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/input/input.h"

namespace Morvale::Halcyn::Drive {
namespace {

/// Far from the numbers that a script gives to the fingers it holds down.
constexpr int clickingFinger = 1000;

/// From 0 to 1, from the top left.
Vec2 PlaceToClick(const std::string& path) {
    const auto matches = Inspection::Find(path);
    if (matches.empty())
        throw CommandError(fmt::format("nothing named {} is shown", path));
    for (Object* match : matches)
        if (const auto point = Inspection::ClickPoint(*match))
            return {point->x / Canvas::ScreenSize().x, 1 - point->y / Canvas::ScreenSize().y};
    throw CommandError(fmt::format("{} is covered, out of view or not interactable", path));
}

void Click(Driver& driver, const std::string& path) {
    using enum Platform::PointerEvent::Kind;
    const Vec2 place = PlaceToClick(path);
    // Within one frame, so that a button which is sliding into place cannot get away between the two.
    for (const auto kind : {Down, Up})
        Input::Post(Platform::PointerEvent{kind, clickingFinger, place.x, place.y});
    driver.Frames(2);
}

void DescribeCanvas(Json& state) {
    Json& buttons = state["buttons"] = Json::array();
    for (const Object* button : Inspection::ReachableButtons())
        buttons.push_back(button->name);
    state["texts"] = Inspection::VisibleTexts();
    state["overflowingTexts"] = Inspection::OverflowingTexts();
}

} // namespace

void AddCanvasCommands(Driver& driver) {
    driver.onDescribeState.Connect(driver, DescribeCanvas);
    driver.AddCommand("click", [&](Arguments& arguments, Json&) { Click(driver, arguments.Rest()); });
    driver.AddCommand("locate", [](Arguments& arguments, Json& answer) {
        const Vec2 place = PlaceToClick(arguments.Rest());
        answer["x"] = place.x;
        answer["y"] = place.y;
    });
}

} // namespace Morvale::Halcyn::Drive
