#pragma once

#include "engine/canvas/control.h"
#include "platform/input_event.h"

namespace Engine {

class RichText;

/// One line that the player types, shown literally. A press gives it the keyboard; Return, Escape, a press elsewhere
/// or its deactivation ends the edit.
class TextField : public Control {
public:
    enum class Content { Any, Integer, Decimal };

    const std::string& Text() const { return text; }
    /// Cut to the limit, and without what `content` forbids.
    void SetText(std::string_view value);
    void SetTextSilently(std::string_view value);

    void Focus();
    void EndEdit();

    int characterLimit = 0; ///< 0 for none
    Content content = Content::Any;
    Ref<RichText> label;       ///< left-aligned, filling a clipped parent
    Ref<RichText> placeholder; ///< shown while it is empty
    Ref<Graphic> caret;        ///< a child of the label, anchored to its left edge

    Signal<> onBeginEdit;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    /// On Return, after `onEndEdit`.
    Signal<const std::string&> onSubmit;

    void OnActivate() override;
    void OnDeactivate() override { EndEdit(); }
    void OnFrame() override;
    void OnPointerDown(const Pointer& pointer) override;

private:
    void Handle(const Platform::InputEvent& event);
    void Insert(std::string_view typed);
    bool Accepts(char32_t character) const;
    void Press(Platform::Key key);
    void Store();
    void Show();

    std::u32string characters;
    std::string text;
    std::size_t caretIndex = 0;
    float blinkTime = 0;
    bool focused = false;
};

} // namespace Engine
