#pragma once

#include "scenes/theme/theme.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {

using namespace UI;
namespace Theme = Scenes::Theme;

/// The services that the interface needs, a new profile, an empty screen and a mouse.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest();

    /// Builds as a scene is built, and lets the result settle.
    void Compose(const std::function<void()>& wiring);

    /// Each of these takes a frame.
    void Mouse(Platform::PointerEvent::Kind kind, Vec2 canvasPoint);
    void Hover(Vec2 point) { Mouse(Platform::PointerEvent::Kind::Move, point); }
    void Press(Vec2 point);
    void Release(Vec2 point) { Mouse(Platform::PointerEvent::Kind::Up, point); }
    void PressEscape();

    void ClickAt(Vec2 point);
    /// Fails unless a click reaches an object of that path.
    void Click(std::string_view path);
    static Object& Named(std::string_view path);
    static Vec2 CentreOf(std::string_view path) { return RectOf(Named(path)).WorldArea().Center(); }
    static std::vector<std::string> Buttons();

    static Scene& ActiveScene() { return SceneManager::Instance().Active(); }

    Tracked listener;
    LayoutRect& screen = Theme::Screen(ActiveScene(), "Screen");
    const Vec2 corner{5, 5};
};

/// Has nothing to add to a panel state.
class PlainPanel : public FloatingPanel {};

inline bool Fired(State& state, const std::string& trigger) {
    return state.Parameters().GetTrigger(trigger);
}

} // namespace Morvale::Halcyn::Testing
