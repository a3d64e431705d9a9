/*
 * Moves a bonus between its list and the slots, by click or by drag. A drag lifts it to a
 * temporary parent, lights the nearest slot within reach on each move, and on release offers the
 * bonus to that slot. `currentBonusSlot` links the two: while it is set, the bonus and its
 * follower take the slot's position each late frame, and without it the bonus goes home.
 */
#include "menus/bonus_selector/draggable_bonus.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "menus/bonus_menu/bonus_texts.h"
#include "menus/bonus_selector/bonus_slot.h"
#include "menus/bonus_selector/bonus_slot_common.h"

namespace Morvale::Halcyn::Menus {

bool DraggableBonus::IsUnlocked() const {
    return LevelOf(bonusType) >= 0;
}

bool DraggableBonus::IsHilighted() const {
    return highlight->GetObject().ActiveSelf();
}

void DraggableBonus::Highlight(bool shown) {
    highlight->SetVisible(shown);
}

Vec2 DraggableBonus::NormalizeScreenPosition(Vec2 position) {
    return position / Canvas::ScreenSize();
}

BonusSlot* DraggableBonus::IsOnSlot() const {
    // The nearest, since on a wide screen the reaches of two slots overlap.
    BonusSlot* nearest = nullptr;
    float reach = SLOT_SIZE;
    for (const auto& slot : bonusSlotCommon->bonusSlots) {
        const Vec2 apart = NormalizeScreenPosition(slot->GetRect().WorldPosition() - GetRect().WorldPosition());
        // Each nearer slot shrinks the reach: with slots at 0.06 and then 0.03, both pass and the
        // second wins. Width and height are scaled apart, so on a 2000 by 1000 screen 100 pixels
        // count as 0.05 across but 0.1 upwards, which is out of reach.
        if (glm::length(apart) <= reach) {
            reach = glm::length(apart);
            nearest = slot.Get();
        }
    }
    return nearest;
}

void DraggableBonus::ResetPosition() {
    GetObject().SetParent(baseParent.Get());
    GetRect().SetAnchoredPosition({0, 0});
    currentBonusSlot = nullptr;
    SetAnim(true);
}

void DraggableBonus::SetAnim(bool wobbling) {
    wobbleAnim->SetEnabled(wobbling);
    if (wobbling)
        wobbleAnim->Rewind(animName);
    else
        GetObject().SetLocalScale(Vec3(1));
}

void DraggableBonus::OnPointerClick(const Pointer&) {
    if (isDragged || !IsUnlocked())
        return;
    // Clicking a bonus that is placed or already lit clears the selection instead of making one.
    bonusSlotCommon->SelectBonus(currentBonusSlot || IsHilighted() ? nullptr : this);
    if (!currentBonusSlot)
        return;
    currentBonusSlot->Highlight(false);
    // The slot has to be emptied before `ResetPosition`, which clears the link to it.
    currentBonusSlot->RemoveBonus();
    ResetPosition();
}

void DraggableBonus::OnBeginDrag(const Pointer&) {
    isDragged = IsUnlocked();
    if (!isDragged)
        return;
    SetAnim(false);
    GetObject().SetParent(temporaryParent.Get());
}

void DraggableBonus::OnDrag(const Pointer& pointer) {
    if (!isDragged)
        return;
    GetRect().SetWorldPosition(pointer.position);
    HighlightSlot(IsOnSlot());
}

void DraggableBonus::HighlightSlot(BonusSlot* slot) {
    if (highlightedBonusSlot)
        highlightedBonusSlot->Highlight(false);
    highlightedBonusSlot = slot;
    if (slot)
        slot->Highlight(true);
}

void DraggableBonus::OnEndDrag(const Pointer&) {
    if (!std::exchange(isDragged, false))
        return;
    HighlightSlot(nullptr);
    // The old slot is emptied before the target takes the bonus, so a drop back on the same slot
    // goes through `Add` like any other.
    if (currentBonusSlot)
        currentBonusSlot->RemoveBonus();
    BonusSlot* target = IsOnSlot();
    currentBonusSlot = target ? target->Add(*this, 1) : nullptr;
    bonusSlotCommon->SelectBonus(nullptr);
    if (!currentBonusSlot)
        ResetPosition();
}

void DraggableBonus::OnLateFrame() {
    // The link to the slot lasts through a drag, so without the second test the slot would pull
    // the bonus away from the pointer.
    if (currentBonusSlot && !isDragged)
        GetRect().SetWorldPosition(currentBonusSlot->GetRect().WorldPosition());
}

void BonusFollowTarget::Influence(CanvasContext& context) {
    if (!bonus->currentBonusSlot)
        context.alpha = 0;
}

void BonusFollowTarget::OnLateFrame() {
    if (bonus->currentBonusSlot)
        GetRect().SetWorldPosition(bonus->currentBonusSlot->GetRect().WorldPosition());
}

} // namespace Morvale::Halcyn::Menus
