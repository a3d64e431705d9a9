#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// One of several texts, stepped through by two buttons that wrap at both ends.
class UI_HorizontalSelector final : public CanvasElement {
public:
    Ref<RichText> displayText;
    Signal<> OnValueChanged;

    int Value() const { return value; }
    /// Shows at the next `Refresh`.
    void SetValue(int index) { value = index; }

    void OnClickNext();
    void OnClickPrevious();
    /// Raises `OnValueChanged`, even for an index that it refuses with a warning.
    void SetText(int index);
    /// Chooses the first option equal to that text.
    void SetIndex(std::string_view text);
    /// Shows the current option, silently.
    void Refresh();

    // These leave the value and the display alone.
    void AddOption(std::string text) { optionsText.push_back(std::move(text)); }
    void AddOptions(const std::vector<std::string>& texts);
    void SetOptions(std::vector<std::string> texts) { optionsText = std::move(texts); }
    void ClearTexts() { optionsText.clear(); }
    const std::vector<std::string>& Options() const { return optionsText; }

private:
    int Count() const { return static_cast<int>(optionsText.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }

    std::vector<std::string> optionsText;
    int value = 0;
};

} // namespace Morvale::Halcyn::UI
