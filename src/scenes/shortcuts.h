#pragma once

#include "ui/widgets/shortcut.h"

namespace Engine {
class LayoutRect;
}

namespace Morvale::Halcyn::UI {
class HalcynButton;
}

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

/// Its hint straddles the button's lower edge. The caller connects `onPressed`.
UI::Shortcut& AddShortcut(LayoutRect& button, const ShortcutKeys& keys);

/// Clicks a standard button, with its sound. The hint stands inside the button's right end.
UI::Shortcut& AddShortcut(UI::HalcynButton& button, const ShortcutKeys& keys);

/// The same for a choice that costs something, on a key that the player may still be hammering from the run.
void AddGuardedShortcut(UI::HalcynButton& button, const ShortcutKeys& keys);

} // namespace Morvale::Halcyn::Scenes
