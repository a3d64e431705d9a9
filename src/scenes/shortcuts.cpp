/*
 * Ties keys and controller buttons to interface buttons and draws their hints. The overload for a
 * plain rectangle adds the `Shortcut` and a pair of keycaps; the one for a `HalcynButton` builds
 * on it, moves the hint inside and forwards the press as a click. Guarding is a separate step that
 * sets a quiet time on a finished shortcut.
 */
#include "scenes/shortcuts.h"

#include "presentation/sound/ui_sound_manager.h"
#include "scenes/theme/theme.h"
#include "ui/panels/halcyn_fp_bars.h"
#include "ui/panels/halcyn_fp_event_handler.h"
#include "ui/widgets/device_hint.h"

namespace Morvale::Halcyn::Scenes {

namespace {

constexpr float hintHeight = 26;
constexpr float hintOverhang = 16;
constexpr float innerHintHeight = 34;
constexpr float innerHintRoom = 32; ///< taken from the label
constexpr float guardTime = 0.5f;

Object& AddHint(Object& button, std::string name) {
    // The keycap is 26 high and hangs 16 below the button, which leaves 10 over its lower edge. It
    // ignores the layout so that a button with a row of contents does not make room for it.
    return Theme::Keycap(button, std::move(name), hintHeight)
        .IgnoreLayout()
        .Pin(Anchor::bottom, {0, hintHeight}, {0, -hintOverhang});
}

} // namespace

UI::Shortcut& AddShortcut(LayoutRect& button, const ShortcutKeys& keys) {
    auto& shortcut = button.Add<UI::Shortcut>();
    shortcut.keys = {keys.key};
    shortcut.padButtons = {keys.padButton};
    button.Add<UI::DeviceHint>(AddHint(button, keys.keyName), AddHint(button, keys.padName));
    return shortcut;
}

void PutHintInside(LayoutRect& button, Vec2 end) {
    constexpr float inset = Theme::Space::s + Theme::Space::xs;
    // Requires that `AddShortcut` has run on this rectangle, since that adds the `DeviceHint`.
    const auto& hints = button.GetObject().Get<UI::DeviceHint>();
    for (const auto& hint : {hints.keyHint, hints.padHint})
        RectOf(*hint).Pin(end, {0, innerHintHeight}, {end.x > 0.5f ? -inset : inset, 0});
}

UI::Shortcut& AddShortcut(UI::HalcynButton& button, const ShortcutKeys& keys) {
    auto& shortcut = AddShortcut(button.GetRect(), keys);
    PutHintInside(button.GetRect(), Anchor::right);
    if (!button.GetObject().Find<HorizontalLayout>()) { // a centred price is clear of it already
        for (auto* label : {&button.iconActiveStyle, &button.iconInactiveStyle}) {
            // Moving the label by 16 while narrowing it by 32 keeps its left edge in place and
            // clears 32 at the right. Both styles change, so this holds with and without an icon.
            label->anchoredPosition.x -= innerHintRoom / 2;
            label->sizeDelta.x -= innerHintRoom;
        }
        button.Refresh();
    }
    // `onClick` is called directly, so the click sound is played here first.
    shortcut.onPressed.Connect(button, [&button] {
        Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::button_minor);
        button.onClick();
    });
    return shortcut;
}

UI::Shortcut& Guarded(UI::Shortcut& shortcut) {
    shortcut.quietTime = guardTime;
    return shortcut;
}

void AddGuardedShortcut(UI::HalcynButton& button, const ShortcutKeys& keys) {
    Guarded(AddShortcut(button, keys));
}

void AddShortcut(UI::HalcynFloatingPanel& frame, const ShortcutKeys& keys) {
    UI::HalcynFPEventHandler& handler = *frame.bottomBar->singleButtonHandler;
    // The press goes to the frame's event handler.
    AddShortcut(*frame.bottomBar->singleButton, keys).onPressed.Connect(handler, [&handler] { handler.onClick(); });
}

UI::Shortcut& AddBackKey(Object& target) {
    auto& shortcut = target.Add<UI::Shortcut>();
    shortcut.keys = {Key::Escape};
    shortcut.padButtons = {PadButton::Back};
    return shortcut;
}

} // namespace Morvale::Halcyn::Scenes
