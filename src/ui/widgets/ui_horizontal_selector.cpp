/*
 * Steps through a list of texts by index: both click handlers and the lookup by text end in
 * `SetText`, which stores the index and redraws through `Refresh` before the event is raised.
 */
#include "ui/widgets/ui_horizontal_selector.h"

#include "engine/canvas/rich_text.h"

namespace Morvale::Halcyn::UI {

void UI_HorizontalSelector::OnClickNext() {
    if (!optionsText.empty())
        SetText(value < Count() - 1 ? value + 1 : 0);
}

void UI_HorizontalSelector::OnClickPrevious() {
    if (!optionsText.empty())
        SetText(value > 0 ? value - 1 : Count() - 1);
}

void UI_HorizontalSelector::SetText(int index) {
    if (Has(index)) {
        value = index;
        Refresh();
    } else {
        Log::Warning("Index : {} is out of bounds.", index);
    }
    OnValueChanged();
}

void UI_HorizontalSelector::SetIndex(std::string_view text) {
    const auto found = std::ranges::find(optionsText, text);
    if (found == optionsText.end())
        Log::Warning("Can't find :{}", text);
    else
        SetText(static_cast<int>(found - optionsText.begin()));
}

void UI_HorizontalSelector::Refresh() {
    // The index can lie outside the list, after `SetValue` or once the options were replaced; the
    // label then keeps its old text.
    if (Has(value))
        displayText->SetText(optionsText[value]);
}

void UI_HorizontalSelector::AddOptions(const std::vector<std::string>& texts) {
    optionsText.insert(optionsText.end(), texts.begin(), texts.end());
}

} // namespace Morvale::Halcyn::UI
