#pragma once

#include "framework/shared_types.h"
#include "ui/engine_types.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Tells of the bonus that was clicked in the bonus menu.
class BonusDescriptionPanel final : public UI::FloatingPanel {
public:
    Ref<RichText> titleText;
    Ref<Image> bonusImage;
    Ref<LocalizedText> levelText, durationText, descriptionText;
    Ref<Object> lockVersion, unlockVersion;

    void FillPanel(BonusType type);

private:
    void OnStateEnter() override;
};

} // namespace Morvale::Halcyn::Menus
