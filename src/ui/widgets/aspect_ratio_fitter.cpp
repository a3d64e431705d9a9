/*
 * Divides the screen's width by its height each frame and calls `Fit` when the quotient differs
 * from the stored one.
 */
#include "ui/widgets/aspect_ratio_fitter.h"

namespace Morvale::Halcyn::UI {

void AspectRatioFitter::OnFrame() {
    const Vec2 screen = Runtime::Current().ScreenSize();
    const float newRatio = screen.x / screen.y;
    if (std::exchange(oldRatio, newRatio) != newRatio)
        Fit(newRatio);
}

} // namespace Morvale::Halcyn::UI
