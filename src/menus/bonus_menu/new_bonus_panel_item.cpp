/*
 * Builds a card for each bonus and keeps it in step with the profile. `Init` sets what depends on
 * the bonus type alone, and `Updater` redraws what depends on level, price and player level. A
 * purchase writes the new level and then raises `OnBuyBonus`, to which every initialized card
 * answers with `Updater`. A click stores the bonus in a selection shared by all cards, from which
 * the description panel reads it.
 */
#include "menus/bonus_menu/new_bonus_panel_item.h"

#include "data/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localized_text.h"
#include "game/bonuses/bonus_values.h"
#include "menus/bonus_menu/bonus_texts.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Menus {

using namespace Presentation;
using Game::BonusValues;

namespace {

constexpr float lockedIconAlpha = 0.2f;

// Used for fill amounts: 3 of 12 gives 0.25.
float Share(int part, int whole) {
    return InverseLerp(0, static_cast<float>(whole), static_cast<float>(part));
}

} // namespace

// Returns a reference to one shared value, so an assignment through it is seen by all cards and
// the description panel.
BonusType& NewBonusPanelItem::currentSelectedType() {
    struct Selection {
        BonusType type = BonusType::Magnet;
    };
    return Global<Selection>().type;
}

const Game::BonusUI& NewBonusPanelItem::BonusUI() const {
    return BonusValues::UIData()[bonusType];
}

const Game::BonusObject& NewBonusPanelItem::Bonus() const {
    return BonusValues::Data()[bonusType];
}

int NewBonusPanelItem::Level() const {
    return LevelOf(bonusType);
}

bool NewBonusPanelItem::IsMax() const {
    return AtHighestLevel(bonusType);
}

int NewBonusPanelItem::Price() const {
    // At level 2 this is the price of level 3, rounded down; a locked bonus has a price of its
    // own.
    return IsUnlocked() ? FloorToInt(Bonus().PriceByLevel(Level() + 1)) : Bonus().priceToUnlock;
}

bool NewBonusPanelItem::IsBonusClicked() const {
    return AllStats::Global().BonusHighlight[bonusType];
}

int NewBonusPanelItem::PlayerLevel() const {
    return AllStats::Global().playerLevel.Total();
}

std::string NewBonusPanelItem::UnlockableName() const {
    return unlockablePrefix + std::string(ToString(bonusType));
}

void NewBonusPanelItem::OnActivate() {
    // Lets the animator's resting state be set again, once, in this activation.
    setDefaultState = false;
    // Before `Init` the bonus type may still be the default, so there is nothing right to draw
    // yet.
    if (initialized)
        Updater();
}

void NewBonusPanelItem::OnFirstFrame() {
    // `NewBonusPanelCommon` may have called `Init` already; a second call would subscribe the card
    // to `OnBuyBonus` twice.
    if (!initialized)
        Init();
    AllStats::AddActionOnLoad(*this, [this] {
        if (Running())
            Updater();
    });
}

// The bonus type must be set beforehand, since the picture, name and colours are looked up by it.
void NewBonusPanelItem::Init() {
    iconImage->sprite = BonusUI().sprite;
    nameText->UpdateKey(BonusUI().keyName);
    levelImage->color = highlight->color = levelProgressionFillImage->color = Color();
    durationText->textRef->material = cooldownText->textRef->material = BonusUI().fontMaterial;
    verticalSeparation->SetVisible(bonusType != BonusType::Shockwave);
    Subscribe(*this, Event::OnBuyBonus, &NewBonusPanelItem::Updater);
    initialized = true;
}

void NewBonusPanelItem::Updater() {
    const bool unlocked = IsUnlocked();
    if (unlocked) {
        ShowUnlockedVersion();
        ShowLevel();
    } else {
        unlockVersionGameobject->SetActive(false);
        SetDefaultAnimatorState(false);
        ShowRequirement();
    }
    lockVersionGameobject->SetActive(!unlocked);
    lockImage->SetVisible(!unlocked);
    // The added 1 makes room for the locked state: with `nbUpgrade` at 5, locked fills 0 of 6,
    // level 0 fills 1 of 6 and level 5 fills it all.
    levelImage->fillAmount = Share(Level() + 1, BonusValues::Data().nbUpgrade + 1);
    iconImage->color = Colors::white.WithAlpha(unlocked ? 1 : lockedIconAlpha);
    buyButton->SetText(std::to_string(Price()));
    buyButton->SetVisible(!IsMax());
    highlight->SetVisible(unlocked && !IsBonusClicked());

    const Component* upgradeSteps[]{&*durationUpgradeText, &*cooldownUpgradeText, &*durationImage, &*cooldownImage};
    // What an upgrade would change is hidden when there is no next level, and while the bonus is
    // locked.
    for (const Component* step : upgradeSteps)
        step->GetObject().SetActive(unlocked && !IsMax());
}

void NewBonusPanelItem::ShowRequirement() {
    const int requirement = Bonus().levelRequierement;
    levelRequierementText->SetText(std::to_string(requirement));
    levelProgressionText->SetText(fmt::format("{}/{}", PlayerLevel(), requirement));
    levelProgressionFillImage->fillAmount = Share(PlayerLevel(), requirement);
}

void NewBonusPanelItem::ShowLevel() {
    const Game::BonusObject& bonus = Bonus();
    levelText->UpdateKey(IsMax() ? "BONUS_MENU_LEVEL_MAXIMUM_ABREVE" : "BONUS_MENU_LEVEL_X_ABREVE",
                         MakeTextArguments(Level() + 1));
    ShowSeconds(*durationText, bonusType, bonus.Duration(Level()));
    ShowSeconds(*cooldownText, bonusType, bonus.Cooldown(Level()));
    // The step is the difference between levels 0 and 1, whatever the current level. The cooldown
    // gets no plus sign, as one that shrinks from 30 to 28 already gives -2.
    durationUpgradeText->UpdateKey("BONUS_MENU_X_SECOND", {"+" + ValueText(bonus.Duration(1) - bonus.Duration(0))});
    cooldownUpgradeText->UpdateKey("BONUS_MENU_X_SECOND", {ValueText(bonus.Cooldown(1) - bonus.Cooldown(0))});
}

void NewBonusPanelItem::ShowUnlockedVersion() {
    auto& seen = AllStats::Global().UnlockedThings;
    const bool shownBefore = seen.IsUnlocked(UnlockableName());
    unlockVersionGameobject->SetActive(true);
    // On the first showing this asks for the locked look, from which the unlock animation then
    // starts.
    SetDefaultAnimatorState(shownBefore);
    if (shownBefore)
        return;
    // Recorded at once, so the next `Updater` finds the bonus as shown and does not replay the
    // animation.
    seen.Unlock(UnlockableName());
    PlayUnlockAnimation();
}

void NewBonusPanelItem::SetDefaultAnimatorState(bool unlocked) {
    // `std::exchange` returns the old flag while setting it, so later calls in the same activation
    // leave the animator alone.
    if (std::exchange(setDefaultState, true))
        return;
    unlockAnimator->SetFlag(defaultStateParameter, unlocked);
    unlockAnimator->SetTrigger(setTrigger);
}

void NewBonusPanelItem::PlayUnlockAnimation() {
    // `SetDefaultAnimatorState` may just have raised this trigger; clearing it leaves the unlock
    // trigger alone to act.
    unlockAnimator->ResetTrigger(setTrigger);
    unlockAnimator->SetTrigger(unlockTrigger);
    UI_SoundManager::PlaySound(SoundEventType::bonus_unlocked_item);
}

void NewBonusPanelItem::OnBonusClick() {
    if (!IsBonusClicked()) {
        AllStats::Global().BonusHighlight.SetBool(bonusType, true);
        highlight->SetVisible(false);
    }
    // Must come before the event, because the description panel reads the selection as it opens.
    currentSelectedType() = bonusType;
    InvokeUnmanaged(Event::OnClickBonusDescription);
    UI_SoundManager::PlaySound(SoundEventType::button_bonus);
}

void NewBonusPanelItem::OnBonusUpgrade() {
    // The level is tested first, so no currency is spent on a bonus that is already at its
    // highest.
    if (IsMax() || !BuyUpgrade(Price()))
        return;
    // A locked bonus goes from -1 to 0, so the same button also unlocks it. The level is written
    // before `OnBuyBonus`, since the cards read it when they redraw.
    AllStats::Global().BonusLevels[bonusType].SetValue(Level() + 1);
    UI_SoundManager::PlaySound(SoundEventType::hard_spend);
    InvokeUnmanaged(Event::OnBuyBonus);
}

bool NewBonusPanelItem::BuyUpgrade(int price) {
    return AllStats::Global().HardCurrency.Spend(price, {}, [] { InvokeUnmanaged(Event::OnFailToSpendHard, false); });
}

const std::vector<Game::BonusObject>& NewBonusPanelCommon::BonusList() const {
    return BonusValues::Data().bonusList;
}

void NewBonusPanelCommon::OnFirstFrame() {
    for (const Game::BonusObject& bonus : BonusList()) {
        Object& card = Instantiate(bonusPanelPrefab, &GetObject());
        card.name = fmt::format("{}Panel", ToString(bonus.type));
        auto& item = card.Get<NewBonusPanelItem>();
        // The type comes before `Init`, which looks everything up by it. `Init` also marks the
        // card as initialized, so its own first frame does not repeat the work.
        item.bonusType = bonus.type;
        item.Init();
        item.Updater();
    }
}

} // namespace Morvale::Halcyn::Menus
