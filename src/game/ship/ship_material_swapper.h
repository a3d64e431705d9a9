#pragma once

#include "engine/render/mesh_renderer.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

class ShipData;

/// Dulls a garage ship until the player owns it.
class ShipMaterialSwapper : public Component {
public:
    Ref<const ShipData> data;
    Ref<MeshRenderer> renderer;
    Ref<Object> particles; ///< shown only while unlocked
    MaterialPtr lockedMaterial;

    bool Unlocked() const;
    void SetShipUnlocked(bool unlocked);

    void OnActivate() override { SetShipUnlocked(Unlocked()); }
    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Game
