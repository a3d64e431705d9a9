#pragma once

#include "game/bonuses/bonus_ui_data.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Menus {

/// A bonus's emblem: grey under a lock, or bright and wobbling.
class UI_BonusLock final : public Component {
public:
    BonusType bonusType = BonusType::Magnet;
    Ref<Image> backgroundImage, lockImage, bonusImage, highlight;
    Color greyColor;
    Ref<ClipPlayer> wobbleAnim;
    std::optional<Game::BonusUI> bonusUI;

    bool IsUnlocked() const;

    void OnWake() override;
    void OnActivate() override;
};

} // namespace Morvale::Halcyn::Menus
