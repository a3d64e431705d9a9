#pragma once

#include "engine/math/curve.h"
#include "ui/widgets/aspect_ratio_fitter.h"

namespace Morvale::Halcyn::UI {

class HalcynFloatingPanel;

// The curves of these three run over the screen's aspect ratio.

class HalcynFPFontSizeFitter final : public AspectRatioFitter {
public:
    Ref<HalcynFloatingPanel> panel;
    Curve titleFontSizeByRatio, buttonFontSizeByRatio;

private:
    void Fit(float newRatio) override;
};

class PositionFitter final : public AspectRatioFitter {
public:
    Ref<LayoutRect> rectTransform;
    Curve positionX, positionY;

private:
    void Fit(float newRatio) override;
};

class ScaleFitter final : public AspectRatioFitter {
public:
    Curve scale;
    bool invertX = false;

private:
    void Fit(float newRatio) override;
};

/// Copies four animated numbers into a layout's padding.
class LayoutPaddingAnimator final : public Component {
public:
    Ref<VerticalLayout> layout;
    int left = 0, right = 0, top = 0, bottom = 0;

    void OnFrame() override;
};

/// Keeps its rectangle at the size of another.
class ContentSizeFitterFollower : public Component {
public:
    Ref<LayoutRect> toFollow;
    Vec2 extraPadding{0};
    bool followWidth = true, followHeight = true;

    void OnFrame() override;

protected:
    virtual void Fit() { Follow(toFollow->Size()); }
    void Follow(Vec2 size) const;
};

class ContentSizeFitterMultFollower final : public ContentSizeFitterFollower {
public:
    Vec2 multipliers{1};

private:
    void Fit() override { Follow(multipliers * toFollow->Size()); }
};

} // namespace Morvale::Halcyn::UI
