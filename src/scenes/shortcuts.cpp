#include "scenes/shortcuts.h"

#include "presentation/sound/ui_sound_manager.h"
#include "scenes/theme/theme.h"
#include "ui/widgets/device_hint.h"

namespace Morvale::Halcyn::Scenes {

namespace {

constexpr float hintHeight = 26;
constexpr float hintOverhang = 16;
constexpr float innerHintHeight = 34;
constexpr float innerHintRoom = 32; ///< taken from the label
constexpr float guardTime = 0.5f;

Object& AddHint(Object& button, std::string name) {
    return Theme::Keycap(button, std::move(name), hintHeight)
        .IgnoreLayout()
        .Pin(Anchor::bottom, {0, hintHeight}, {0, -hintOverhang});
}

} // namespace

UI::Shortcut& AddShortcut(LayoutRect& button, const ShortcutKeys& keys) {
    auto& shortcut = button.Add<UI::Shortcut>();
    shortcut.key = keys.key;
    shortcut.padButton = keys.padButton;
    button.Add<UI::DeviceHint>(AddHint(button, keys.keyName), AddHint(button, keys.padName));
    return shortcut;
}

UI::Shortcut& AddShortcut(UI::HalcynButton& button, const ShortcutKeys& keys) {
    auto& shortcut = AddShortcut(button.GetRect(), keys);
    const auto& hints = button.GetObject().Get<UI::DeviceHint>();
    for (const auto& hint : {hints.keyHint, hints.padHint})
        RectOf(*hint).Pin(Anchor::right, {0, innerHintHeight}, {-Theme::Space::s - Theme::Space::xs, 0});
    if (!button.GetObject().Find<HorizontalLayout>()) { // a centred price is clear of it already
        for (auto* label : {&button.iconActiveStyle, &button.iconInactiveStyle}) {
            label->anchoredPosition.x -= innerHintRoom / 2;
            label->sizeDelta.x -= innerHintRoom;
        }
        button.Refresh();
    }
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
