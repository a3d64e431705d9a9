#pragma once

#include "game/bonuses/bonus_data.h"
#include "game/bonuses/bonus_ui_data.h"
#include "ui/engine_types.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Unlocks a bonus whose level the player has reached. While there are more, it leaves by "UnlockAnother", which the
/// graph leads back here.
class BonusUnlockedPopup final : public UI::AnimatedPopup {
public:
    BonusUnlockedPopup() { DeclareTriggers({"UnlockAnother"}); }

    Ref<Game::BonusData> bonusData = Game::BonusData::Shipped();
    Ref<Game::BonusUIData> bonusUIData = Game::BonusUIData::Shipped();
    Ref<Image> bonusImage, halo;
    Ref<LocalizedText> bonusNameText, bonusDescriptionText;

    void UnlockBonus(BonusType type);
    void FillPanel(BonusType type);
    void PlayUnlockedItemSound();
    void Close() override;
    void UnlockAnother();

private:
    bool ShouldOpen() override;
    void Enter() override;

    std::optional<BonusType> bonusToUnlock;
    int numberOfUnlockables = 0;
    Presentation::SoundEventType soundToPlay{};
};

} // namespace Morvale::Halcyn::Menus
