#include "ui/panels/halcyn_floating_panel.h"

#include "engine/canvas/rich_text.h"
#include "ui/panels/halcyn_fp_bars.h"
#include "ui/widgets/key_or_text.h"

namespace Morvale::Halcyn::UI {

namespace {

constexpr float rowCount = 3;
constexpr float titleFontPerUnit = 0.354167f;
constexpr float buttonFontPerUnit = 0.3725f;
constexpr float fontAllowance = 0.05f;
/// Keeps a label whose piece is exactly as wide as it from shrinking by a rounding error.
constexpr float labelSlack = 2;

} // namespace

void HalcynFloatingPanel::TextProperties::SetText(std::string value) {
    textContent = std::move(value);
    ShowKeyOrText(*text, textContent, localized);
    changed = true;
}

void HalcynFloatingPanel::TextProperties::SetLocalized(bool value) {
    localized = value;
    SetText(textContent);
}

float HalcynFloatingPanel::TextProperties::Offset() const {
    return text->GetRect().AnchoredPosition().y;
}

void HalcynFloatingPanel::TextProperties::SetOffset(float value) {
    text->GetRect().SetAnchoredPosition({anchoredPositionX(), value});
    changed = true;
}

float HalcynFloatingPanel::TextProperties::anchoredPositionX() const {
    return text->GetRect().AnchoredPosition().x;
}

void HalcynFloatingPanel::TextProperties::SetAnchoredPositionX(float value) {
    text->GetRect().SetAnchoredPosition({value, Offset()});
}

void HalcynFloatingPanel::TextProperties::ScaleFont(float baseSize) const {
    text->fontSize = (baseSize - fontAllowance) * fontSizeMultiplier;
}

float HalcynFloatingPanel::TextProperties::Width() const {
    return std::max(minWidth, text->Measure(Orientation::Horizontal) + labelSlack);
}

void HalcynFloatingPanel::TextProperties::ConfineTo(LayoutRect& piece) const {
    text->GetRect().SetLength(Orientation::Horizontal, piece.Width());
}

bool HalcynFloatingPanel::TextProperties::Changed() const {
    return changed || text->Text() != laidOutText;
}

std::array<HalcynFloatingPanel::TextProperties*, 4> HalcynFloatingPanel::Labels() {
    return {&titleProperties, &singleButtonProperties, &leftButtontitleProperties, &rightButtontitleProperties};
}

void HalcynFloatingPanel::Refresh() {
    for (TextProperties* label : Labels())
        label->SetLocalized(label->Localized());
    titleBar->SetStyle(titleBarStyle);
    bottomBar->SetStyle(bottomBarStyle);
    forceRefresh = true;
}

void HalcynFloatingPanel::ForEachEvent(const std::function<void(Signal<>&)>& action) {
    action(onClickButton1);
    action(onClickButton2);
    action(onClickClose);
}

void HalcynFloatingPanel::OnFrame() {
    ResizeIfNeeded();
    HalcynComponent::OnFrame();
}

void HalcynFloatingPanel::Fit(Orientation side) {
    if (side == Orientation::Vertical)
        ResizeIfNeeded();
}

void HalcynFloatingPanel::ResizeIfNeeded() {
    if (forceRefresh || GetRect().Size() != oldSize || std::ranges::any_of(Labels(), &TextProperties::Changed))
        OnResize();
}

void HalcynFloatingPanel::OnResize() {
    const float unit = SettleUnit();
    const Vec2 size = GetRect().Size();
    if (size.x <= 0 || size.y <= 0)
        return;
    forceRefresh = false;
    oldSize = size;
    normalizedSize = unit / size;

    titleProperties.ScaleFont(unit * titleFontPerUnit);
    titleProperties.text->SetVisible(titleBarStyle != TitleBarStyle::style0 &&
                                     titleBarStyle != TitleBarStyle::style0withCloseButton);
    titleBar->Resize(normalizedSize, titleBarStyle,
                     titleProperties.scaleWithText ? titleProperties.Width() / size.x : titleWidth);
    middleBar->Resize(normalizedSize, titleBarStyle, 0);
    bottomBar->Resize(normalizedSize, bottomBarStyle, FitButtonLabels(unit));

    titleProperties.ConfineTo(*titleBar->titleBarCenter);
    singleButtonProperties.ConfineTo(*bottomBar->oneButtonButtonCenter);
    leftButtontitleProperties.ConfineTo(*bottomBar->twoButtonsLeftButtonCenter);
    rightButtontitleProperties.ConfineTo(*bottomBar->twoButtonsRightButtonCenter);
    for (TextProperties* label : Labels()) {
        label->changed = false;
        label->laidOutText = label->text->Text();
    }
}

float HalcynFloatingPanel::SettleUnit() {
    LayoutRect& rect = GetRect();
    const int cells = std::max(titleBar->GetCellCount(titleBarStyle), bottomBar->GetCellCount(bottomBarStyle));
    const Vec2 grid(cells, rowCount);
    if (resizeMode == ResizeMode::capRectSize)
        rect.SetSizeDelta(rect.SizeDelta() + glm::max(grid * unitSize - rect.Size(), Vec2(0)));
    if (resizeMode != ResizeMode::capUnitSize)
        return unitSize;
    const Vec2 largest = rect.Size() / grid;
    return std::min({unitSize, largest.y, largest.x});
}

/// Gives the share of the panel's width that a button's label takes.
float HalcynFloatingPanel::FitButtonLabels(float unit) {
    const float width = GetRect().Width();
    const int buttonCount = bottomBar->ButtonCount(bottomBarStyle);
    if (buttonCount == 1 && singleButtonProperties.scaleWithText) {
        singleButtonProperties.ScaleFont(unit * buttonFontPerUnit);
        return singleButtonProperties.Width() / width;
    }
    if (buttonCount != 2)
        return buttonsWidth;

    bottomBar->PrecomputeTwoButtonsMiddlePoints(normalizedSize);
    leftButtontitleProperties.SetAnchoredPositionX(width * (bottomBar->middlePointLeft - 0.5f));
    rightButtontitleProperties.SetAnchoredPositionX(width * (bottomBar->middlePointRight - 0.5f));
    if (!leftButtontitleProperties.scaleWithText)
        return buttonsWidth;
    leftButtontitleProperties.ScaleFont(unit * buttonFontPerUnit);
    rightButtontitleProperties.ScaleFont(unit * buttonFontPerUnit);
    return std::max(leftButtontitleProperties.Width(), rightButtontitleProperties.Width()) / width;
}

} // namespace Morvale::Halcyn::UI
