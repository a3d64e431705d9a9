#pragma once

#include "menus/shop/halcyn_shop_item_data.h"

namespace Morvale::Halcyn::Menus {

class HalcynShopItem;

/// Keeps the refill from being sold to a full tank. It does nothing while it has no card.
class EnergyRefillItemHandler final : public Component {
public:
    struct EnergyRefillButtonAspect {
        bool interactable = false;
        bool localized = false;
        std::string text;
        Sprite normalIcon, pressedIcon;
    };

    Ref<HalcynShopItem> energyRefillItem;
    Ref<const HalcynShopItemData> energyRefillItemData;
    EnergyRefillButtonAspect enabledAspect; ///< its text is the price
    EnergyRefillButtonAspect disabledAspect;

    void OnActivate() override { UpdateButton(); }
    /// After the card, whose own rule looks at the price alone.
    void OnLateFrame() override { UpdateButton(); }

private:
    void UpdateButton();
};

} // namespace Morvale::Halcyn::Menus
