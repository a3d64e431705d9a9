/*
 * Ties a keyboard key and a pad button to an on-screen button and hangs a keycap for each below
 * it. The overloads build on one another: the plain one adds the shortcut, the next makes it click
 * the button, and the guarded one adds a quiet time.
 */
#include "scenes/game/shortcuts.h"

#include "presentation/sound/ui_sound_manager.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

namespace {

constexpr float hintHeight = 26;
constexpr float hintOverhang = 16;
constexpr float guardTime = 0.5f;

Object& AddHint(Object& button, std::string name) {
    // Left out of the layout, so the keycap does not push the button's own contents aside.
    return Theme::Keycap(button, std::move(name), hintHeight)
        .IgnoreLayout()
        .Pin(Anchor::bottom, {0, hintHeight}, {0, -hintOverhang});
}

} // namespace

UI::Shortcut& AddShortcut(LayoutRect& button, const ShortcutKeys& keys) {
    auto& shortcut = button.Add<UI::Shortcut>();
    shortcut.key = keys.key;
    shortcut.padButton = keys.padButton;
    shortcut.keyHint = AddHint(button, keys.keyName);
    shortcut.padHint = AddHint(button, keys.padName);
    // Both keycaps are pinned to the same spot, so one of them has to start hidden.
    shortcut.padHint->SetActive(false);
    return shortcut;
}

UI::Shortcut& AddShortcut(UI::HalcynButton& button, const ShortcutKeys& keys) {
    auto& shortcut = AddShortcut(button.GetRect(), keys);
    shortcut.onPressed.Connect(button, [&button] {
        Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::button_minor);
        button.onClick();
    });
    return shortcut;
}

void AddGuardedShortcut(UI::HalcynButton& button, const ShortcutKeys& keys) {
    AddShortcut(button, keys).quietTime = guardTime;
}

} // namespace Morvale::Halcyn::Scenes
