/*
 * Dresses the emblem on waking and sets its lock, tint and wobble at each activation, so a bonus
 * unlocked in between shows correctly the next time.
 */
#include "menus/bonus_menu/ui_bonus_lock.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "menus/bonus_menu/bonus_texts.h"

namespace Morvale::Halcyn::Menus {

bool UI_BonusLock::IsUnlocked() const {
    return LevelOf(bonusType) >= 0;
}

void UI_BonusLock::OnWake() {
    // Without look data, the picture and highlight colour stay as they were set up.
    if (!bonusUI)
        return;
    bonusImage->sprite = bonusUI->sprite;
    highlight->color = bonusUI->fontColor;
}

void UI_BonusLock::OnActivate() {
    backgroundImage->color = bonusImage->color = IsUnlocked() ? Colors::white : greyColor;
    lockImage->SetVisible(!IsUnlocked());
    if (IsUnlocked())
        wobbleAnim->Play();
}

} // namespace Morvale::Halcyn::Menus
