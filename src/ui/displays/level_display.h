#pragma once

#include "engine/canvas/sprite.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// Gives the image on its object the badge of the hardest difficulty that the player has opened.
class LevelBadgeDisplay final : public CanvasElement {
public:
    struct LevelledBadgeSprite {
        Sprite sprite;
        Color color;
        int level; ///< a difficulty's number
    };

    Ref<Image> playerNameBackgroundImage;     ///< optional: takes the tier's colour
    std::vector<LevelledBadgeSprite> sprites; ///< those of the first badge shown serve for all
    bool ignoreActualLevel = false;

    void ForceStyle(int level) { UpdateImage(true, level); }

    void OnActivate() override { UpdateImage(); }
    void OnFirstFrame() override;

private:
    void UpdateImage(bool forceUpdate = false, int forceLevel = -1);
};

/// The base of the component through which the player edits the nickname.
class RenameInput : public Component {
public:
    bool OnRename = false; ///< from the first edit until the name is committed
};

/// Shows the player's total level and name. All three references are optional.
class LevelDisplay final : public Component {
public:
    Ref<RichText> playerLevel, playerName;
    Ref<RenameInput> renamePlayer; ///< the name is left alone while it is being edited there

    void OnFrame() override;
};

} // namespace Morvale::Halcyn::UI
