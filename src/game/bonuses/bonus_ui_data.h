#pragma once

#include "engine/canvas/sprite.h"
#include "engine/canvas/text_format.h"
#include "game/bonuses/bonus_data.h"
#include "presentation/sound/sound_event_type.h"

namespace Morvale::Halcyn::Game {

/// How one bonus is presented.
struct BonusUI {
    BonusType type = BonusType::Soft;
    Sprite sprite; ///< a hexagonal emblem in its own colours: show it untinted
    std::string keyName;
    std::string keyDescription;
    std::string keyShortDescription;
    FontMaterial fontMaterial;
    Color fontColor;
    Presentation::SoundEventType sound{}; ///< of its unlocking

    static BonusUI Read(const AssetNode& node);
};

struct BonusUIData : BonusTable<BonusUI> {
    static BonusUIData Read(const AssetNode& node);
    static BonusUIData& Shipped();
};

} // namespace Morvale::Halcyn::Game
