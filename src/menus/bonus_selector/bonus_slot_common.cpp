/*
 * Ties the selector's slots to its bonuses: it holds the one selection they share, puts saved
 * placements back one frame after the start, and answers a placement with its sound. Restoring
 * goes through each slot's own `Add`, so a bonus keeps a slot only if that call gives one back.
 */
#include "menus/bonus_selector/bonus_slot_common.h"

#include "data/all_stats.h"
#include "engine/audio/audio_source.h"
#include "game/bonuses/bonus_values.h"
#include "menus/bonus_selector/bonus_selector_ftue_hand.h"
#include "menus/bonus_selector/bonus_slot.h"
#include "menus/bonus_selector/draggable_bonus.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

int BonusSlotCommon::NbBonusUnlock() const {
    return static_cast<int>(std::ranges::count_if(Game::BonusValues::Data().bonusList, &Game::BonusObject::IsUnlocked));
}

void BonusSlotCommon::SelectBonus(DraggableBonus* bonus) {
    selectedBonus = bonus;
    if (bonus)
        Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::selector);
    // No listed bonus equals null, so a null selection clears every highlight, and otherwise one
    // bonus at most stays lit.
    for (const auto& listed : draggableBonusList)
        listed->Highlight(listed == bonus);
}

Routine BonusSlotCommon::RestoreSlots() {
    co_await NextFrame{}; // by then the row is laid out, and the slots whose time is up have closed
    SetBonus();
}

void BonusSlotCommon::SetBonus() {
    for (const auto& slot : bonusSlots) {
        // The record is reset before matching, so a slot that is closed or finds no bonus is left
        // with `Soft`.
        const BonusType saved = std::exchange(slot->SaveBonusSlot().bonusType, BonusType::Soft);
        // If two slots saved the same type, the first in the row gets the bonus and the second
        // finds it already placed.
        for (const auto& bonus : draggableBonusList)
            if (bonus->bonusType == saved && slot->IsUnlock() && !bonus->currentBonusSlot)
                bonus->currentBonusSlot = slot->Add(*bonus, 0);
    }
}

void BonusSlotCommon::CheckMoneyForAllSlots() {
    for (const auto& slot : bonusSlots)
        slot->CheckMoney();
}

void BonusSlotCommon::OnBonusPlaced(BonusType type, float volume) {
    if (volume > 0)
        PlayBonusSound(type, volume);
    DeactivateFTUEHand();
}

void BonusSlotCommon::PlayBonusSound(BonusType type, float volume) {
    audioSource->PlayOneShot(GetClip(type), volume);
}

Ref<AudioClip> BonusSlotCommon::GetClip(BonusType type) const {
    const auto found = std::ranges::find(bonusSounds, type, &BonusSound::type);
    return found == bonusSounds.end() ? Ref<AudioClip>() : found->clip;
}

void BonusSlotCommon::DeactivateFTUEHand() {
    ftueHand->Deactivate();
}

} // namespace Morvale::Halcyn::Menus
