#pragma once

#include "engine/canvas/text_format.h"
#include "ui/widgets/better_button.h"

namespace Morvale::Halcyn::Menus {

struct BonusButtonButtonAspect {
    FontMaterial fontMaterial;
};

/// Ends the selection. Its scene gives it the keys that press it, Return and a controller's first button.
class BonusSelectorReadyButton final : public UI::BetterButton<BonusButtonButtonAspect> {
private:
    void ApplyAspect(Image&, const BonusButtonButtonAspect&) override {}
    void ApplyAspect(RichText& text, const BonusButtonButtonAspect& aspect) override;
};

} // namespace Morvale::Halcyn::Menus
