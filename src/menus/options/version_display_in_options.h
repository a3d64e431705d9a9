/*
 * Declares a component that fills one text with the version, using the player settings it refers
 * to.
 */
#pragma once

#include "framework/utils/runtime_player_settings.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Menus {

class VersionDisplayInOptions final : public Component {
public:
    Ref<RichText> versionText;
    Ref<RuntimePlayerSettings> playerSettings;

    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Menus
