#pragma once

#include "engine/canvas/control.h"
#include "engine/canvas/widget_skin.h"

namespace Engine {

class RichText;

/// One choice out of a list that opens over everything else.
class Dropdown : public Control {
public:
    const std::vector<std::string>& Options() const { return options; }
    /// Silently brings the value inside.
    void SetOptions(std::vector<std::string> texts);

    /// An index into the options.
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const;
    /// The entries are buttons named "Option0", "Option1" and so on.
    void Open();
    void Close();

    Ref<RichText> caption;
    WidgetSkin skin; ///< of the list
    Signal<int> onValueChanged;

    void OnDeactivate() override { Close(); }
    void OnPointerClick(const Pointer&) override;

private:
    void BuildList();
    void AddEntry(Object& list, int index, float height);

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> popup;
};

} // namespace Engine
