/*
 * Runs a slot that is locked, buyable or open for a limited time. `Add` is the way in for a bonus:
 * it clears out the one already held, pays if the slot is not open yet, then places the newcomer
 * and saves its type. Callers store what `Add` returns as the bonus's current slot, so null means
 * that it has none. `UpdateSlot` watches the saved time stamp and closes the slot once its time is
 * up.
 */
#include "menus/bonus_selector/bonus_slot.h"

#include "data/all_stats.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/localization/localized_text.h"
#include "menus/bonus_selector/bonus_slot_common.h"
#include "menus/bonus_selector/draggable_bonus.h"

namespace Morvale::Halcyn::Menus {

SaveBonusSlot& BonusSlot::SaveBonusSlot() const {
    return AllStats::Global().SaveBonusSlots[index()];
}

bool BonusSlot::BonusIsUnlock() const {
    // The slot at index 2 needs three unlocked bonuses, the one at index 0 needs one.
    return bonusSlotCommon->NbBonusUnlock() > index();
}

int BonusSlot::SecondsRemaining() const {
    return Countdown::SecondsLeft(SaveBonusSlot().savedTimeStamp, durationTime);
}

void BonusSlot::OnWake() {
    priceText->SetText(std::to_string(price));
    DefineLocalizedStrings();
}

void BonusSlot::OnActivate() {
    SetState(BonusIsUnlock() ? GetState(SaveBonusSlot().isUnlocked) : eState::Lock);
    CheckMoney();
}

void BonusSlot::SetState(eState value) {
    state = value;
    lockVersion->SetActive(state == eState::Lock);
    buyableVersion->SetActive(state == eState::Buyable);
    unlockVersion->SetActive(state == eState::Unlock);
}

BonusSlot::eState BonusSlot::GetState(bool open) {
    // Also stores the state that it returns.
    return state = open ? eState::Unlock : eState::Buyable;
}

void BonusSlot::CheckMoney() {
    if (AllStats::Global().SoftCurrency >= price)
        return;
    priceText->color = notEnoughColor;
    message->UpdateKey(notEnoughKey);
}

void BonusSlot::UpdateSlot() {
    if (!IsUnlock())
        return;
    // At exactly 0 seconds the slot is still open and the timer shows it.
    if (SecondsRemaining() < 0)
        Expire();
    else
        timerText->SetText(separators.Format(SecondsRemaining(), false));
}

void BonusSlot::Expire() {
    SetState(eState::Buyable);
    SaveBonusSlot().isUnlocked = false;
    // The bonus is sent back first, since `RemoveBonus` forgets which one it was.
    if (bonusRef)
        bonusRef->ResetPosition();
    RemoveBonus();
    timerText->SetText({});
}

bool BonusSlot::TrySpend(int cost) {
    // An open slot costs nothing more and keeps its time stamp, so changing the bonus does not
    // extend the time.
    if (SaveBonusSlot().isUnlocked)
        return true;
    const bool paid = AllStats::Global().SoftCurrency.Spend(cost);
    // Spending lowers the balance for the other slots too, so each checks its price again.
    bonusSlotCommon->CheckMoneyForAllSlots();
    if (paid)
        SaveBonusSlot().savedTimeStamp = Countdown::Now();
    else
        notEnoughAnim->Restart();
    return paid;
}

BonusSlot* BonusSlot::Add(DraggableBonus& bonus, float volume) {
    Highlight(false);
    if (!BonusIsUnlock() || !bonus.IsUnlocked())
        return nullptr;
    // Done before the slot takes the new bonus, or the reference to the held one would be
    // overwritten.
    MakeRoomFor(bonus);
    SetState(GetState(TrySpend(price)));
    SaveBonusSlot().isUnlocked = IsUnlock();
    if (!IsUnlock())
        return nullptr;

    bonusRef = bonus;
    bonus.SetAnim(false);
    bonus.GetRect().SetWorldPosition(GetRect().WorldPosition());
    SaveBonusSlot().bonusType = bonusType = bonus.bonusType;
    bonusSlotCommon->OnBonusPlaced(bonusType, volume);
    return this;
}

// Swaps two placed bonuses: if A is dragged from slot 1 onto B in slot 2, B is offered to slot 1.
// If A came from no slot, or slot 1 refuses, B returns to its starting place.
void BonusSlot::MakeRoomFor(DraggableBonus& bonus) {
    if (!bonusRef || bonusRef == &bonus)
        return;
    DraggableBonus& held = *bonusRef;
    // Empties this slot before the other slot's `Add`, which can lead back here through the held
    // bonus's current slot and must find it free.
    RemoveBonus();
    held.currentBonusSlot = bonus.currentBonusSlot ? bonus.currentBonusSlot->Add(held, 1) : nullptr;
    if (!held.currentBonusSlot)
        held.ResetPosition();
}

void BonusSlot::RemoveBonus() {
    if (!bonusRef)
        return;
    // `BonusType::Soft` is what an empty slot saves.
    SaveBonusSlot().bonusType = bonusType = BonusType::Soft;
    bonusRef = nullptr;
}

void BonusSlot::Highlight(bool shown) {
    if (state != eState::Lock)
        highlightImage->SetVisible(shown);
}

void BonusSlot::OnPointerDown(const Pointer&) {
    if (state == eState::Lock || !bonusSlotCommon->HasBonusSelected())
        return;
    DraggableBonus& selected = *bonusSlotCommon->SelectedBonus();
    // The tap-to-place counterpart of dragging; the selection is dropped even when `Add` refuses.
    selected.currentBonusSlot = Add(selected, 1);
    bonusSlotCommon->SelectBonus(nullptr);
}

} // namespace Morvale::Halcyn::Menus
