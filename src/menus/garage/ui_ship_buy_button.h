#pragma once

#include "engine/canvas/image.h"
#include "game/ship/ship_data.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Menus {

/// One ship's tile in the garage's row.
class UI_ShipBuyButton final : public Component {
public:
    Ref<const Game::ShipData> data;
    Ref<Button> button;   ///< the lock, shown until the ship is owned
    Ref<Object> priceTag; ///< optional, and shown with the lock
    Ref<Image> shipPreview;
    ImageMaterial lockedMaterial;

    bool IsStarterPack() const { return data->shopPack; }
    void SetButtonUnlocked(bool unlocked);

    void OnWake() override { shipPreview->sprite = Sprite(data->preview); }
};

} // namespace Morvale::Halcyn::Menus
