#pragma once

#include "engine/canvas/sprite.h"
#include "ui/panels/halcyn_floating_panel.h"

namespace Morvale::Halcyn::UI {

class HalcynFPEventHandler;

/// A piece of a bar. Its horizontal anchors, fractions of the bar's width, belong to the bar.
using FramePiece = Ref<LayoutRect>;

struct HalcynFPElementStyle {
    Ref<Image> image;
    Sprite sprite; ///< without one the image is hidden
};

template <class Style>
class HalcynFPBar : public CanvasElement {
public:
    /// Does nothing for a style without a record.
    virtual void SetStyle(Style style) = 0;
    /// `normalized` is the unit as fractions of the panel's size, `textWidth` the label's share of its width.
    virtual void Resize(Vec2 normalized, Style style, float textWidth) = 0;
    /// The fewest units that the style needs across.
    virtual int GetCellCount(Style style) const = 0;

protected:
    static void ResizeElement(float minBound, float maxBound, std::initializer_list<FramePiece> pieces) {
        for (const FramePiece& piece : pieces)
            piece->SetAnchors({minBound, piece->AnchorMin().y}, {maxBound, piece->AnchorMax().y});
    }

    /// One unit at each end, and what lies between them.
    static void ResizeEnds(const FramePiece& left, const FramePiece& right, float unit,
                           std::initializer_list<FramePiece> between = {}) {
        ResizeElement(0, unit, {left});
        ResizeElement(1 - unit, 1, {right});
        ResizeElement(unit, 1 - unit, between);
    }

    /// A centred label piece `m` between two caps, each `halfSize` units wide, and two fillers.
    static void Resize5Elements(const FramePiece& ll, const FramePiece& l, const FramePiece& m, const FramePiece& r,
                                const FramePiece& rr, Vec2 normalized, float textWidth, float halfSize) {
        const float unit = normalized.x;
        const float edgeDist = textWidth / 2 + unit * halfSize;
        const float tlt = std::max((halfSize + 1) * unit, 0.5f - textWidth / 2);
        const float trt = 1 - tlt;
        const float llt = std::max(unit, 0.5f - edgeDist);
        const float rrt = 1 - llt;
        ResizeElement(tlt, trt, {m});
        ResizeElement(llt, tlt, {l});
        ResizeElement(trt, rrt, {r});
        ResizeElement(unit, llt, {ll});
        ResizeElement(rrt, 1 - unit, {rr});
    }
};

class HalcynFPTitleBar final : public HalcynFPBar<HalcynFloatingPanel::TitleBarStyle> {
public:
    using Style = HalcynFloatingPanel::TitleBarStyle;

    struct HalcynFPTitleBarStyle {
        Style style;
        std::vector<HalcynFPElementStyle> elements;
        bool hasTitle;
        bool hasCloseButton;
        int cellCount;
    };

    std::vector<HalcynFPTitleBarStyle> styles;
    FramePiece leftMost, rightMost, titleBarLeft, titleBarRight, titleBarCenter, middleTopLeft, middleTopRight;
    Ref<HalcynFPEventHandler> eventHandler; ///< of the close button

    void SetStyle(Style style) override;
    void Resize(Vec2 normalized, Style style, float textWidth) override;
    int GetCellCount(Style style) const override;
};

class HalcynFPMiddleBar final : public HalcynFPBar<HalcynFloatingPanel::TitleBarStyle> {
public:
    using Style = HalcynFloatingPanel::TitleBarStyle;

    FramePiece left, right, center;

    void SetStyle(Style) override {}
    void Resize(Vec2 normalized, Style style, float textWidth) override;
    int GetCellCount(Style) const override { return 0; }
};

class HalcynFPBottomBar final : public HalcynFPBar<HalcynFloatingPanel::BottomBarStyle> {
public:
    using Style = HalcynFloatingPanel::BottomBarStyle;

    struct HalcynFPBottomBarStyle {
        Style style;
        std::vector<HalcynFPElementStyle> elements;
        Ref<Object> enabledBar; ///< one of `barVariants`
        int buttonCount;
        int cellCount;
    };

    static constexpr float buttonCapUnits = 0.375f;

    std::vector<HalcynFPBottomBarStyle> styles;
    FramePiece middleLeft, middleRight, middleCenter;
    FramePiece noButtonsBottomLeft, noButtonsBottomRight, noButtonsBottom;
    FramePiece oneButtonBottomLeft, oneButtonBottomRight, oneButtonMiddleLeft, oneButtonMiddleRight;
    FramePiece oneButtonButtonLeft, oneButtonButtonRight, oneButtonButtonCenter;
    FramePiece twoButtonsBottomLeft, twoButtonsBottomRight, twoButtonsMiddleLeft, twoButtonsMiddleRight;
    FramePiece twoButtonsLeftButtonLeft, twoButtonsLeftButtonRight, twoButtonsLeftButtonCenter;
    FramePiece twoButtonsRightButtonLeft, twoButtonsRightButtonRight, twoButtonsRightButtonCenter;
    FramePiece twoButtonsInBetween;
    FramePiece singleButton, button1, button2; ///< what the pointer presses
    std::vector<Ref<Object>> barVariants;
    Ref<HalcynFPEventHandler> singleButtonHandler, button1Handler, button2Handler;
    float middlePointLeft = 0, middlePointRight = 0;

    int ButtonCount(Style style) const;
    void PrecomputeTwoButtonsMiddlePoints(Vec2 normalized);

    void SetStyle(Style style) override;
    void Resize(Vec2 normalized, Style style, float textWidth) override;
    int GetCellCount(Style style) const override;

private:
    void ResizeOneButton(Vec2 normalized, float textWidth);
    void ResizeTwoButtons(Vec2 normalized, float textWidth);
};

} // namespace Morvale::Halcyn::UI
