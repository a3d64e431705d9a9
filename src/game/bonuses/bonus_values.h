#pragma once

#include "data/stats/modifiable_stat.h"
#include "game/bonuses/bonus_ui_data.h"

namespace Morvale::Halcyn::Game {

/// Publishes a scene's bonus data, and the switches that the active bonuses turn on with a modifier.
class BonusValues : public Component {
public:
    // The shipped ones in a scene that has no such component.
    static BonusData& Data();
    static BonusUIData& UIData();
    /// The one that woke last. All its switches read as off in a scene that has none.
    static BonusValues& Values();

    Ref<BonusData> bonusData = BonusData::Shipped();
    Ref<BonusUIData> bonusUIData = BonusUIData::Shipped();

    ModifiableInt softMultiplicator = 1; ///< what one pickup counts for
    ModifiableBool magnetActive;
    ModifiableBool shieldActive;
    ModifiableBool slowmotionActive;
    ModifiableBool shockwaveActive;

    void OnWake() override;

private:
    bool dataInitialized = false;
};

} // namespace Morvale::Halcyn::Game
