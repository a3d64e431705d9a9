#pragma once

#include "menus/garage/ship_ownership.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Game {
class ShipBlackboard;
}

namespace Morvale::Halcyn::UI {
class HalcynButton;
class ImageBetterButton;
} // namespace Morvale::Halcyn::UI

namespace Morvale::Halcyn::Menus {

/// The garage's three stats of the ship looked at, and the buttons that upgrade them.
class UI_ShipImprovement final : public Component {
public:
    // The values that fill a bar.
    static constexpr float maxAccelerationValue = 100;
    static constexpr float maxBrakeValue = 200;
    static constexpr float maxManoeuvrabilityValue = 16;

    struct StatLine {
        ShipStatType type{};
        Ref<Image> bar{}, updateBar{}, maxUpdateBar{}; ///< now, after one upgrade, and after all of them
        Ref<RichText> tierText{};
        Ref<UI::HalcynButton> buttonImprovement{};
        Ref<UI::ImageBetterButton> plusButton{};
        Ref<Object> maxedMark{}; ///< covers the buttons at the highest tier
    };

    Ref<const Game::ShipBlackboard> shipBlackboard;
    std::vector<StatLine> lines;
    Signal<ShipStatType> onUpgraded;

    void SetImprovementBar(int index);
    void SetAllButtons(int index);
    void UpdateImprovement(int index);
    void OnClickUpgrade(int index, ShipStatType stat);

    void OnActivate() override;
};

} // namespace Morvale::Halcyn::Menus
