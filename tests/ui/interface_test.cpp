/*
 * Sets up the interface's services and turns a test's gestures into posted platform events, each
 * followed by a frame, so that clicks take the same way as real input.
 */
#include "interface_test.h"

#include "data/all_stats.h"
#include "data/profile/refills.h"
#include "engine/assets/assets.h"
#include "engine/canvas/inspection.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_events.h"

namespace Morvale::Halcyn::Testing {

InterfaceTest::InterfaceTest() {
    NewObject().Add<HalcynEvents>();
    AllStats::Load();
    NewObject().Add<LocalizationManager>();
    NewObject().Add<EnergyIncrementer>(Assets::Json("refills.json")["energy"]);
    Frames();
}

void InterfaceTest::Compose(const std::function<void()>& wiring) {
    Build(wiring);
    Frames(2);
}

void InterfaceTest::Mouse(Platform::PointerEvent::Kind kind, Vec2 canvasPoint) {
    // The event holds shares of the screen with y flipped: on a 1280 by 720 canvas, (5, 5) becomes
    // about (0.004, 0.993).
    const Vec2 share = canvasPoint / Canvas::ScreenSize();
    Input::Post(Platform::PointerEvent{kind, Platform::mousePointer, share.x, 1 - share.y});
    Frames();
}

void InterfaceTest::Press(Vec2 point) {
    // The pointer arrives a frame before the button goes down.
    Hover(point);
    Mouse(Platform::PointerEvent::Kind::Down, point);
}

void InterfaceTest::PressEscape() {
    Input::Post(Platform::KeyEvent{Key::Escape, true});
    Input::Post(Platform::KeyEvent{Key::Escape, false});
    Frames();
}

void InterfaceTest::ClickAt(Vec2 point) {
    Press(point);
    Release(point);
}

void InterfaceTest::Click(std::string_view path) {
    // Several objects can match a path. The first that has a click point takes the click, and only
    // if none has one does the test fail.
    for (Object* object : Inspection::Find(path))
        if (const auto point = Inspection::ClickPoint(*object))
            return ClickAt(*point);
    ADD_FAILURE() << "no click reaches " << path;
}

Object& InterfaceTest::Named(std::string_view path) {
    return *Inspection::Find(path).at(0);
}

std::vector<std::string> InterfaceTest::Buttons() {
    std::vector<std::string> names;
    for (const Object* button : Inspection::ReachableButtons())
        names.push_back(button->name);
    return names;
}

} // namespace Morvale::Halcyn::Testing
