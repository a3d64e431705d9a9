#pragma once

#include "engine/canvas/image.h"
#include "menus/garage/ship_ownership.h"
#include "menus/shop/halcyn_shop_item_data.h"

namespace Morvale::Halcyn::Menus {

/// The badge on the starter pack's ship. It goes when the offer has been missed.
class UI_StarterPackGarageDisplay final : public Component {
public:
    Ref<Image> starterPackImage;
    Ref<const HalcynShopItemData> starterPackData;
    Ref<const Game::ShipData> shipData;

    bool StarterPackExpired() const { return starterPackData->Expired(); }

    void OnActivate() override { starterPackImage->SetEnabled(!StarterPackExpired() || Owns(*shipData)); }
};

} // namespace Morvale::Halcyn::Menus
