#pragma once

#include "ui/widgets/shortcut.h"

namespace Engine {
class LayoutRect;
}

namespace Morvale::Halcyn::UI {
class HalcynButton;
class HalcynFloatingPanel;
} // namespace Morvale::Halcyn::UI

namespace Morvale::Halcyn::Scenes {

/// A key and a controller's button, each with its icon or the localization key of its name.
struct ShortcutKeys {
    Key key;
    const char* keyName;
    PadButton padButton;
    const char* padName;
};

inline constexpr ShortcutKeys numberedKeys[]{{Key::Digit1, "KEY_BONUS_1", PadButton::West, "PAD_BONUS_1"},
                                             {Key::Digit2, "KEY_BONUS_2", PadButton::North, "PAD_BONUS_2"},
                                             {Key::Digit3, "KEY_BONUS_3", PadButton::East, "PAD_BONUS_3"},
                                             {Key::Digit4, "KEY_BONUS_4", PadButton::LeftShoulder, "PAD_BONUS_4"},
                                             {Key::Digit5, "KEY_BONUS_5", PadButton::RightShoulder, "PAD_BONUS_5"}};

/// Play, ready, replay and OK.
inline constexpr ShortcutKeys confirmKeys{Key::Return, "key_enter", PadButton::South, "PAD_CONFIRM"};

/// Back, for that object: a panel, or the button that the key stands for. It shows no hint.
UI::Shortcut& AddBackKey(Object& target);

/// Its hint straddles the button's lower edge. The caller connects `onPressed`.
UI::Shortcut& AddShortcut(LayoutRect& button, const ShortcutKeys& keys);

/// Moves the hint of a shortcut on that button inside it, against one end: `Anchor::left` or `Anchor::right`.
void PutHintInside(LayoutRect& button, Vec2 end);

/// Clicks a standard button, with its sound. The hint stands inside the button's right end.
UI::Shortcut& AddShortcut(UI::HalcynButton& button, const ShortcutKeys& keys);

/// Has it wait until its key has been left alone for a moment: for a press that spends something (energy, currency, a
/// run), since the player may still be hammering the key for what came before. Elsewhere every press counts.
UI::Shortcut& Guarded(UI::Shortcut& shortcut);

/// Both together.
void AddGuardedShortcut(UI::HalcynButton& button, const ShortcutKeys& keys);

/// Presses the single button in a frame's bottom edge. Popups come one after the other, and each takes the press that
/// begins once it can be clicked; the key that closed one is still down when the next opens, and does not close it.
void AddShortcut(UI::HalcynFloatingPanel& frame, const ShortcutKeys& keys = confirmKeys);

} // namespace Morvale::Halcyn::Scenes
