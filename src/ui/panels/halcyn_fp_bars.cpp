#include "ui/panels/halcyn_fp_bars.h"

#include "engine/canvas/image.h"
#include "ui/panels/halcyn_fp_event_handler.h"

namespace Morvale::Halcyn::UI {

namespace {

constexpr float titleCapUnits = 0.5f;

template <class Record, class Style>
const Record* FindRecord(const std::vector<Record>& records, Style style) {
    const auto found = std::ranges::find(records, style, &Record::style);
    return found == records.end() ? nullptr : &*found;
}

template <class Record, class Style>
const Record& RequiredRecord(const std::vector<Record>& records, Style style) {
    if (const Record* record = FindRecord(records, style))
        return *record;
    throw std::logic_error(fmt::format("A panel's bar has no record for style {}.", static_cast<int>(style)));
}

void Apply(const std::vector<HalcynFPElementStyle>& elements) {
    for (const auto& [image, sprite] : elements) {
        image->sprite = sprite;
        image->SetEnabled(static_cast<bool>(sprite));
    }
}

} // namespace

void HalcynFPTitleBar::SetStyle(Style style) {
    if (const auto* record = FindRecord(styles, style)) {
        eventHandler->active = record->hasCloseButton;
        eventHandler->SetVisible(record->hasCloseButton);
        Apply(record->elements);
    }
}

void HalcynFPTitleBar::Resize(Vec2 normalized, Style style, float textWidth) {
    const float unit = normalized.x;
    GetRect().SetAnchors({0, 1 - normalized.y}, {1, 1});
    ResizeEnds(leftMost, rightMost, unit, {titleBarCenter});
    if (RequiredRecord(styles, style).hasTitle) {
        Resize5Elements(middleTopLeft, titleBarLeft, titleBarCenter, titleBarRight, middleTopRight, normalized,
                        textWidth, titleCapUnits);
    } else {
        ResizeElement(unit, unit, {titleBarLeft, middleTopLeft});
        ResizeElement(1 - unit, 1 - unit, {titleBarRight, middleTopRight});
    }
}

int HalcynFPTitleBar::GetCellCount(Style style) const {
    return RequiredRecord(styles, style).cellCount;
}

void HalcynFPMiddleBar::Resize(Vec2 normalized, Style, float) {
    GetRect().SetAnchors({0, 2 * normalized.y}, {1, 1 - normalized.y});
    ResizeEnds(left, right, normalized.x, {center});
}

int HalcynFPBottomBar::ButtonCount(Style style) const {
    return RequiredRecord(styles, style).buttonCount;
}

int HalcynFPBottomBar::GetCellCount(Style style) const {
    return RequiredRecord(styles, style).cellCount;
}

void HalcynFPBottomBar::PrecomputeTwoButtonsMiddlePoints(Vec2 normalized) {
    middlePointLeft = (normalized.x + 0.5f) * 0.5f;
    middlePointRight = (1 - normalized.x + 0.5f) * 0.5f;
}

void HalcynFPBottomBar::SetStyle(Style style) {
    const auto* record = FindRecord(styles, style);
    if (!record)
        return;
    singleButtonHandler->active = record->buttonCount == 1;
    button1Handler->active = button2Handler->active = record->buttonCount == 2;
    for (const auto& variant : barVariants)
        variant->SetActive(variant == record->enabledBar);
    Apply(record->elements);
}

void HalcynFPBottomBar::Resize(Vec2 normalized, Style style, float textWidth) {
    GetRect().SetAnchors({0, 0}, {1, 2 * normalized.y});
    ResizeEnds(middleLeft, middleRight, normalized.x, {middleCenter});
    switch (ButtonCount(style)) {
    case 1:
        return ResizeOneButton(normalized, textWidth);
    case 2:
        return ResizeTwoButtons(normalized, textWidth);
    default:
        return ResizeEnds(noButtonsBottomLeft, noButtonsBottomRight, normalized.x, {noButtonsBottom});
    }
}

void HalcynFPBottomBar::ResizeOneButton(Vec2 normalized, float textWidth) {
    ResizeEnds(oneButtonBottomLeft, oneButtonBottomRight, normalized.x);
    Resize5Elements(oneButtonMiddleLeft, oneButtonButtonLeft, oneButtonButtonCenter, oneButtonButtonRight,
                    oneButtonMiddleRight, normalized, textWidth, buttonCapUnits);
    ResizeElement(oneButtonButtonLeft->AnchorMin().x, oneButtonButtonRight->AnchorMax().x, {singleButton});
}

void HalcynFPBottomBar::ResizeTwoButtons(Vec2 normalized, float textWidth) {
    const float unit = normalized.x;
    const float half = textWidth / 2;
    const float cap = buttonCapUnits * unit;
    const float leftStart = std::max(middlePointLeft - half, unit + cap);
    const float leftEnd = std::min(middlePointLeft + half, 0.5f - cap);
    const float rightStart = std::max(middlePointRight - half, 0.5f + cap);
    const float rightEnd = std::min(middlePointRight + half, 1 - unit - cap);

    ResizeEnds(twoButtonsBottomLeft, twoButtonsBottomRight, unit);
    ResizeElement(unit, leftStart - cap, {twoButtonsMiddleLeft});
    ResizeElement(leftStart - cap, leftStart, {twoButtonsLeftButtonLeft});
    ResizeElement(leftStart, leftEnd, {twoButtonsLeftButtonCenter});
    ResizeElement(leftEnd, leftEnd + cap, {twoButtonsLeftButtonRight});
    ResizeElement(leftEnd + cap, rightStart - cap, {twoButtonsInBetween});
    ResizeElement(rightStart - cap, rightStart, {twoButtonsRightButtonLeft});
    ResizeElement(rightStart, rightEnd, {twoButtonsRightButtonCenter});
    ResizeElement(rightEnd, rightEnd + cap, {twoButtonsRightButtonRight});
    ResizeElement(rightEnd + cap, 1 - unit, {twoButtonsMiddleRight});
    ResizeElement(leftStart - cap, leftEnd + cap, {button1});
    ResizeElement(rightStart - cap, rightEnd + cap, {button2});
}

} // namespace Morvale::Halcyn::UI
