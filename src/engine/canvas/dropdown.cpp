/*
 * Opens a list of options as a temporary child object, lets one be clicked, and keeps the chosen
 * index inside the options. A click on the control builds the popup through Build; an entry's
 * handler closes it and then sets the value, while the button around the list just closes it. The
 * popup reference doubles as the open state.
 */
#include "engine/canvas/dropdown.h"

#include "engine/canvas/widgets.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int listSortOrder = 30000;
constexpr int mostEntriesInView = 6;
constexpr float listPadding = 6;
constexpr float entryHeight = 1.7f; ///< in font sizes
constexpr float entryIndent = 8;
constexpr float chosenAlpha = 0.3f, hoveredAlpha = 0.15f;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    // Fits the old index to the new options and refreshes the caption: index 4 with three options
    // becomes 2.
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before)
        onValueChanged(value);
}

void Dropdown::SetValueSilently(int index) {
    // The lower bound is applied last, so an empty list gives 0 rather than -1. No option 0 exists
    // then, hence the check for the caption.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (caption)
        caption->SetText(options.empty() ? std::string() : options[static_cast<std::size_t>(value)]);
}

bool Dropdown::IsOpen() const {
    return static_cast<bool>(popup);
}

void Dropdown::Open() {
    if (!IsOpen() && !options.empty())
        Build([this] { BuildList(); });
}

void Dropdown::Close() {
    // popup is emptied before anything is torn down, so a repeated Close, such as the one from
    // OnDeactivate, finds nothing to do.
    if (const Ref<Object> open = std::exchange(popup, nullptr)) {
        open->Get<Canvas>().SetEnabled(false);
        open->Destroy();
    }
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (Interactable())
        Open();
}

void Dropdown::BuildList() {
    // The popup is a child, so that it shares the drop-down's scale and fate, but it covers the whole screen.
    LayoutRect& root = AddRect(GetObject(), "Popup").IgnoreLayout();
    root.Add<Canvas>(listSortOrder);
    popup = root.GetObject();
    const Rect screen{root.ToLocal({0, 0}), root.ToLocal(Canvas::ScreenSize())};
    AddRect(root, "Outside").Sized(screen.Size() * 2.0f).Add<Button>().OnClick(*this, &Dropdown::Close);

    const int count = static_cast<int>(options.size());
    const float rowHeight = skin.fontSize * entryHeight;
    // With a font size of 20 a row is 34 high, so ten options show six rows: 6 * 34 + 2 * 6 = 216.
    const float height = static_cast<float>(std::min(count, mostEntriesInView)) * rowHeight + 2 * listPadding;
    const bool below = root.LocalArea().min.y - height >= screen.min.y;
    LayoutRect& list = AddRect(root, "List").Dock(below ? Anchor::bottom : Anchor::top, height);
    list.SetPivot(below ? Anchor::top : Anchor::bottom);
    list.Add<Image>(skin.frame, skin.list);

    ScrollView& scroll = MakeScrollView(AddRect(list, "Entries").Stretch(listPadding), skin);
    scroll.elastic = false;
    scroll.content->Add<VerticalLayout>();
    for (int index = 0; index < count; ++index)
        AddEntry(*scroll.content, index, rowHeight);
    // Relies on the entries being the content's children in index order, and on Open having
    // refused an empty list.
    scroll.Reveal(RectOf(scroll.content->GetObject().Child(value)));
}

void Dropdown::AddEntry(Object& list, int index, float height) {
    LayoutRect& entry = AddRect(list, "Option" + std::to_string(index)).Sized({0, height});
    entry.Add<Image>(skin.accent.WithAlpha(index == value ? chosenAlpha : hoveredAlpha));
    AddRect(entry, "Label")
        .Stretch({entryIndent, 0})
        .Add<RichText>(options[static_cast<std::size_t>(index)], skin.fontSize, skin.content)
        .Align(Anchor::left)
        .SingleLine()
        .ellipsis = true;

    Button& button = entry.Add<Button>().OnClick(*this, [this, index] {
        // Closing first means that handlers of onValueChanged already see IsOpen as false.
        Close();
        SetValue(index);
    });
    // The chosen entry keeps its normal tint and so stays coloured; the others are clear in that
    // state.
    if (index != value)
        button.tints.normal = Colors::clear;
}

} // namespace Engine
