#pragma once

#include "scenes/theme/layout.h"
#include "ui/widgets/dynamic_scroll_rect.h"
#include "ui/widgets/ui_horizontal_selector.h"
#include "ui/widgets/ui_toggle_switch.h"

namespace Morvale::Halcyn::Scenes::Theme {

/// For the engine's `Make...` widgets.
WidgetSkin Skin();

/// A line of a form: an icon, a label, and at its right end the control that is added to the row.
LayoutRect& SettingRow(Object& parent, std::string key, std::string_view icon = {});

// All of `Size::field`.

Engine::Slider& Slider(Object& parent, std::string name);
UI::UI_ToggleSwitch& Switch(Object& parent, std::string name, std::string leftKey = "COMMON_OFF",
                            std::string rightKey = "COMMON_ON");
/// Its buttons are named "Previous" and "Next".
UI::UI_HorizontalSelector& Selector(Object& parent, std::string name);
Engine::TextField& TextField(Object& parent, std::string name, std::string placeholderKey = {});
Toggle& Checkbox(Object& parent, std::string name, std::string key);
Engine::Dropdown& Dropdown(Object& parent, std::string name, std::vector<std::string> options = {});

struct Bar {
    LayoutRect& root;
    Image& track;
    Image& fill; ///< set its `fillAmount`, which begins at 0
};
/// As wide as its column; in a row, give the root `Flex()`. `segments` notches it into that many steps.
Bar ProgressBar(Object& parent, std::string name, Color color = Palette::accent, int segments = 1, float height = 12);

// These take the room that their layout has left, or fill their parent.

/// Add the items to `*content`, which is a column or a row.
ScrollView& ScrollList(Object& parent, std::string name, Orientation orientation = Orientation::Vertical,
                       float spacing = Space::s);
UI::DynamicScrollRect& RecyclingList(Object& parent, std::string name);

} // namespace Morvale::Halcyn::Scenes::Theme
