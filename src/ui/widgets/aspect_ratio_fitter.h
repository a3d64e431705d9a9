#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// Hears of the screen's ratio of width to height in its first frame, and whenever it changes.
class AspectRatioFitter : public CanvasElement {
public:
    void OnFrame() override;

protected:
    using CanvasElement::Fit;
    virtual void Fit(float newRatio) = 0;

private:
    float oldRatio = 0;
};

/// The base of the game's styled widgets, which ignore the ratio unless they say otherwise.
template <class T>
class HalcynComponent : public AspectRatioFitter {
protected:
    void Fit(float) override {}
};

} // namespace Morvale::Halcyn::UI
