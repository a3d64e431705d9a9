/*
 * Unlocks one bonus per opening and shows it. `ShouldOpen` picks the bonus and counts the
 * candidates, `Enter` unlocks the pick and takes it off the count, and `Close` uses what is left
 * to choose between leaving and coming round again. `Enter` therefore relies on `ShouldOpen`
 * having returned true, since it dereferences the pick unchecked.
 */
#include "menus/bonus_menu/bonus_unlocked_popup.h"

#include "data/all_stats.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/localization/localized_text.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

using namespace Presentation;

bool BonusUnlockedPopup::ShouldOpen() {
    if (!bonusData->IsInit())
        bonusData->Init();
    bonusToUnlock.reset();
    numberOfUnlockables = 0;
    // The increment runs only for a bonus that passes both tests, so the first is kept and all are
    // counted. With three candidates the count is 3, then 2 after `Enter`, and `Close` goes on to
    // another.
    for (const Game::BonusObject& bonus : bonusData->bonusList)
        if (bonus.IsUnlockable() && !bonus.IsUnlocked() && numberOfUnlockables++ == 0)
            bonusToUnlock = bonus.type;
    return numberOfUnlockables > 0;
}

void BonusUnlockedPopup::Enter() {
    AnimatedPopup::Enter();
    UnlockBonus(*bonusToUnlock);
}

void BonusUnlockedPopup::UnlockBonus(BonusType type) {
    // Level 0 is the lowest unlocked level.
    AllStats::Global().BonusLevels[type].SetValue(0);
    --numberOfUnlockables;
    FillPanel(type);
    UI_SoundManager::PlaySound(SoundEventType::bonus_unlocked_panel);
}

void BonusUnlockedPopup::FillPanel(BonusType type) {
    bonusUIData->Init();
    const Game::BonusUI& look = (*bonusUIData)[type];
    soundToPlay = look.sound;
    bonusNameText->UpdateKey(look.keyName);
    bonusNameText->textRef->color = look.fontColor;
    bonusNameText->textRef->material = look.fontMaterial;
    bonusDescriptionText->UpdateKey(look.keyShortDescription);
    bonusImage->sprite = look.sprite;
    // The halo takes the bonus's hue but keeps its own transparency.
    halo->color = look.fontColor.WithAlpha(halo->color.a);
}

void BonusUnlockedPopup::PlayUnlockedItemSound() {
    UI_SoundManager::PlaySound(soundToPlay);
}

void BonusUnlockedPopup::Close() {
    if (numberOfUnlockables > 0)
        UnlockAnother();
    else
        FloatingPanel::Close();
}

void BonusUnlockedPopup::UnlockAnother() {
    Deactivate();
    DoTrigger("UnlockAnother");
}

} // namespace Morvale::Halcyn::Menus
