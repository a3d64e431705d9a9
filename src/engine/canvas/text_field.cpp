#include "engine/canvas/text_field.h"

#include "engine/canvas/pointer_router.h"
#include "engine/canvas/rich_text.h"
#include "engine/canvas/utf8.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float blinkPeriod = 1; ///< seconds
constexpr float caretRoom = 4;   ///< kept in view after the caret, in canvas units

bool IsControlCode(char32_t character) {
    return character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
}

} // namespace

void TextField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextSilently(value);
    if (text != before)
        onValueChanged(text);
}

void TextField::SetTextSilently(std::string_view value) {
    characters.clear();
    caretIndex = 0;
    Insert(value);
    Store();
}

void TextField::Focus() {
    if (focused || !Interactable() || !Running())
        return;
    focused = true;
    caretIndex = characters.size();
    blinkTime = 0;
    Show();
    onBeginEdit();
}

void TextField::EndEdit() {
    if (!std::exchange(focused, false))
        return;
    Show();
    onEndEdit(std::string(text));
}

void TextField::OnActivate() {
    Control::OnActivate();
    Show();
}

void TextField::OnFrame() {
    if (!Interactable())
        EndEdit();
    if (!focused)
        return;
    blinkTime += Time::UnscaledDelta();
    for (const Platform::InputEvent& event : Input::Events())
        if (focused)
            Handle(event);
    Show();
}

void TextField::Handle(const Platform::InputEvent& event) {
    const std::u32string before = characters;
    if (const auto* typed = std::get_if<Platform::TextEvent>(&event)) {
        Insert(typed->text);
    } else if (const auto* key = std::get_if<Platform::KeyEvent>(&event); key && key->down) {
        Press(key->key);
    } else if (const auto* pointer = std::get_if<Platform::PointerEvent>(&event)) {
        const bool outside = !GetRect().WorldArea().Contains(PointerRouter::PositionOf(*pointer));
        if (pointer->kind == Platform::PointerEvent::Kind::Down && outside)
            EndEdit();
    }
    if (focused && characters != before) {
        Store();
        onValueChanged(std::string(text));
    }
}

void TextField::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (!focused || !label) {
        Focus();
        return;
    }
    const float x = label->GetRect().ToLocal(pointer.position).x - label->GetRect().LocalArea().min.x;
    const auto offsets = label->CaretOffsets();
    const auto nearest = std::ranges::min_element(offsets, {}, [x](float offset) { return std::abs(offset - x); });
    caretIndex = std::min(static_cast<std::size_t>(nearest - offsets.begin()), characters.size());
    blinkTime = 0;
}

void TextField::Insert(std::string_view typed) {
    while (!typed.empty())
        if (const char32_t character = Utf8::Take(typed); Accepts(character))
            characters.insert(caretIndex++, 1, character);
    blinkTime = 0;
}

bool TextField::Accepts(char32_t character) const {
    if (IsControlCode(character) || (characterLimit > 0 && std::ssize(characters) >= characterLimit))
        return false;
    if (content == Content::Any)
        return true;
    if (caretIndex == 0 && characters.starts_with(U'-'))
        return false;
    if (character == U'-')
        return caretIndex == 0;
    if (character == U'.')
        return content == Content::Decimal && characters.find(U'.') == characters.npos;
    return character >= U'0' && character <= U'9';
}

void TextField::Press(Platform::Key key) {
    blinkTime = 0;
    switch (key) {
    case Key::Left:
        caretIndex -= caretIndex > 0;
        break;
    case Key::Right:
        caretIndex += caretIndex < characters.size();
        break;
    case Key::Home:
        caretIndex = 0;
        break;
    case Key::End:
        caretIndex = characters.size();
        break;
    case Key::Backspace:
        if (caretIndex > 0)
            characters.erase(--caretIndex, 1);
        break;
    case Key::Delete:
        characters.erase(caretIndex, 1);
        break;
    case Key::Escape:
        EndEdit();
        break;
    case Key::Return:
    case Key::KeypadEnter:
        EndEdit();
        onSubmit(std::string(text));
        break;
    default:
        break;
    }
}

void TextField::Store() {
    text.clear();
    for (const char32_t character : characters)
        Utf8::Append(text, character);
    Show();
}

void TextField::Show() {
    if (placeholder)
        placeholder->SetEnabled(text.empty());
    if (caret)
        caret->SetEnabled(focused && Repeat(blinkTime, blinkPeriod) < blinkPeriod / 2);
    if (!label)
        return;
    label->literal = true;
    label->wrap = false;
    label->SetText(text);

    // The label slides behind its clipped parent, no further than it takes to keep the caret in view.
    LayoutRect& rect = label->GetRect();
    float slide = 0;
    if (focused) {
        const auto offsets = label->CaretOffsets();
        const float caretX = offsets[caretIndex], room = rect.Width() - caretRoom;
        slide = std::min(std::max(-rect.AnchoredPosition().x, caretX - room), caretX);
        slide = std::max(std::min(slide, offsets.back() - room), 0.0f);
        if (caret)
            caret->GetRect().SetAnchoredPosition({caretX, 0});
    }
    rect.SetAnchoredPosition({-slide, rect.AnchoredPosition().y});
}

} // namespace Engine
