#pragma once

#include "ui/widgets/aspect_ratio_fitter.h"

namespace Morvale::Halcyn::UI {

class HalcynFPBottomBar;
class HalcynFPMiddleBar;
class HalcynFPTitleBar;

/// The frame of every dialog and panel: a title bar one unit high, a bottom bar of two units and a middle bar between
/// them, cut into pieces that are laid out again whenever the size, a text or the screen's shape changes.
class HalcynFloatingPanel final : public HalcynComponent<HalcynFloatingPanel> {
public:
    enum class ResizeMode { none, capRectSize, capUnitSize };
    enum class TitleBarStyle {
        style0,
        style1,
        style2,
        style3,
        style0withCloseButton,
        style1withCloseButton,
        style2withCloseButton
    };
    enum class BottomBarStyle { none, overlay, _1button, _2buttons };

    /// The title or a button's label.
    class TextProperties {
    public:
        Ref<RichText> text;
        float fontSizeMultiplier = 1;
        bool scaleWithText = true; ///< its piece of the bar is as wide as the label
        float minWidth = 0;        ///< the least that a label counts for

        /// The key or the plain text last set.
        const std::string& Text() const { return textContent; }
        void SetText(std::string value);
        bool Localized() const { return localized; }
        void SetLocalized(bool value);

        /// The label's anchored y.
        float Offset() const;
        void SetOffset(float value);
        float anchoredPositionX() const;
        void SetAnchoredPositionX(float value);

    private:
        friend class HalcynFloatingPanel;

        /// Sets the largest font size from the unit's.
        void ScaleFont(float baseSize) const;
        float Width() const;
        /// A label wider than its piece shrinks its font.
        void ConfineTo(LayoutRect& piece) const;
        bool Changed() const;

        std::string textContent;
        std::string laidOutText; ///< the displayed text also changes with the language
        bool localized = true;
        bool changed = false;
    };

    Ref<HalcynFPTitleBar> titleBar;
    Ref<HalcynFPMiddleBar> middleBar;
    Ref<HalcynFPBottomBar> bottomBar;
    ResizeMode resizeMode = ResizeMode::none;
    TitleBarStyle titleBarStyle = TitleBarStyle::style0;
    BottomBarStyle bottomBarStyle = BottomBarStyle::none;
    TextProperties titleProperties, singleButtonProperties, leftButtontitleProperties, rightButtontitleProperties;
    float unitSize = 56;       ///< the preferred unit, in canvas units
    float titleWidth = 0.5f;   ///< a fraction of the panel's width, for a title that does not scale with its text
    float buttonsWidth = 0.3f; ///< the same for the buttons

    /// The single button is button 1.
    Signal<> onClickClose, onClickButton1, onClickButton2;

    /// Call it after changing a style.
    void Refresh();
    void OnResize();
    /// The unit as fractions of the panel's size, at the last layout.
    Vec2 NormalizedSize() const { return normalizedSize; }

    void ClickedClose() { onClickClose(); }
    void ClickedButton1() { onClickButton1(); }
    void ClickedButton2() { onClickButton2(); }
    void ForEachEvent(const std::function<void(Signal<>&)>& action);

    void OnActivate() override { Refresh(); }
    void OnFrame() override;
    /// Checks again after the layouts above it, so that a frame which follows its content is never drawn stale.
    void Fit(Orientation side) override;

private:
    void Fit(float) override { Refresh(); }
    std::array<TextProperties*, 4> Labels();
    void ResizeIfNeeded();
    float SettleUnit();
    float FitButtonLabels(float unit);

    Vec2 oldSize{0};
    Vec2 normalizedSize{0};
    bool forceRefresh = false;
};

/// What the buttons of a panel's bars are bound to.
class HalcynFPEventAggregator final : public Component {
public:
    Ref<HalcynFloatingPanel> halcynPanel;

    void OnClickClose() { halcynPanel->ClickedClose(); }
    void OnClickButton1() { halcynPanel->ClickedButton1(); }
    void OnClickButton2() { halcynPanel->ClickedButton2(); }
};

} // namespace Morvale::Halcyn::UI
