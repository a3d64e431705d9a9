#pragma once

#include "game/bonuses/bonus_data.h"
#include "game/bonuses/bonus_ui_data.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {
class HalcynButton;
}

namespace Morvale::Halcyn::Menus {

/// One bonus's card in the bonus menu.
class NewBonusPanelItem final : public Component {
public:
    static constexpr const char* unlockablePrefix = "bonusItem_";

    /// The bonus last clicked.
    static BonusType& currentSelectedType();

    BonusType bonusType = BonusType::Magnet;
    Ref<Image> iconImage, levelImage;
    Ref<LocalizedText> nameText, levelText;
    Ref<UI::HalcynButton> buyButton;
    Ref<Image> highlight; ///< until the first click
    Ref<Image> verticalSeparation;

    Ref<Animator> unlockAnimator;
    std::string defaultStateParameter = "Unlocked", unlockTrigger = "Unlock", setTrigger = "Set";

    Ref<Object> unlockVersionGameobject;
    Ref<LocalizedText> durationText, cooldownText;
    Ref<LocalizedText> durationUpgradeText, cooldownUpgradeText; ///< what one upgrade changes
    Ref<Image> durationImage, cooldownImage;                     ///< shown with those

    Ref<Object> lockVersionGameobject;
    Ref<Image> lockImage, levelProgressionFillImage;
    Ref<RichText> levelRequierementText, levelProgressionText;

    const Game::BonusUI& BonusUI() const;
    const Game::BonusObject& Bonus() const;
    Engine::Color Color() const { return BonusUI().fontColor; }
    int Level() const;
    bool IsUnlocked() const { return Level() >= 0; }
    bool IsMax() const;
    /// Of the next level, or of unlocking it ahead of time.
    int Price() const;
    bool IsBonusClicked() const;
    int PlayerLevel() const;
    std::string UnlockableName() const;

    void Init();
    void Updater();
    /// The first time in a profile, with the unlock animation.
    void ShowUnlockedVersion();
    /// Once in each activation.
    void SetDefaultAnimatorState(bool unlocked);
    void PlayUnlockAnimation();

    void OnBonusClick();
    void OnBonusUpgrade();
    bool BuyUpgrade(int price);

    void OnActivate() override;
    void OnFirstFrame() override;

private:
    void ShowRequirement();
    void ShowLevel();

    bool initialized = false;
    bool setDefaultState = false;
};

/// Makes a card for each bonus below its own object.
class NewBonusPanelCommon final : public Component {
public:
    Template bonusPanelPrefab; ///< has a `NewBonusPanelItem`

    const std::vector<Game::BonusObject>& BonusList() const;

    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Menus
