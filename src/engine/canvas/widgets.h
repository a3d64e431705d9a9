#pragma once

// All that a screen's builder needs of the canvas; docs/canvas.md is the guide.

#include "engine/canvas/canvas.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/image.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/layouts.h"
#include "engine/canvas/rich_text.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"

namespace Engine {

// Each turns an empty rectangle into a complete widget:
//     auto& volume = MakeSlider(AddRect(row, "Volume").Sized({240, 32}), skin);

/// Its text is on a child named "Label".
Button& MakeButton(LayoutRect& rect, const WidgetSkin& skin, std::string text);
/// A box at the left, and the text, on a child named "Label", beside it.
Toggle& MakeToggle(LayoutRect& rect, const WidgetSkin& skin, std::string text = {});
Slider& MakeSlider(LayoutRect& rect, const WidgetSkin& skin, Orientation orientation = Orientation::Horizontal);
Dropdown& MakeDropdown(LayoutRect& rect, const WidgetSkin& skin, std::vector<std::string> options = {});
TextField& MakeTextField(LayoutRect& rect, const WidgetSkin& skin, std::string placeholder = {});
Joystick& MakeJoystick(LayoutRect& rect, const WidgetSkin& skin);

/// Its `content` begins at the top or the left and takes the length of the layout or the text that is added to it.
ScrollView& MakeScrollView(LayoutRect& rect, const WidgetSkin& skin, Orientation orientation = Orientation::Vertical);

} // namespace Engine
