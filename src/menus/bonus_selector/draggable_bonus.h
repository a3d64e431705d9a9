#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/pointer.h"
#include "framework/prelude.h"
#include "framework/shared_types.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Menus {

class BonusSlot;
class BonusSlotCommon;

/// A bonus of the selector's list. It is dragged onto a slot, or selected by a click; a click takes it out again.
/// A locked one stays where it is.
class DraggableBonus final : public CanvasElement, public Clickable, public DragHandler {
public:
    /// How near a slot it must be dropped, in fractions of the screen.
    static constexpr float SLOT_SIZE = 0.08f;

    BonusType bonusType = BonusType::Magnet;
    Ref<BonusSlotCommon> bonusSlotCommon;
    Ref<Object> temporaryParent; ///< above everything else, for the drag
    Ref<BonusSlot> currentBonusSlot;
    Ref<Image> highlight;
    Ref<ClipPlayer> wobbleAnim;
    std::string animName;

    bool IsUnlocked() const;
    bool IsHilighted() const;
    void Highlight(bool shown);

    /// The slot within reach, or null.
    BonusSlot* IsOnSlot() const;
    static Vec2 NormalizeScreenPosition(Vec2 position);
    /// Back to its place in the list.
    void ResetPosition();
    void SetAnim(bool wobbling);

    bool Interactable() const override { return IsUnlocked(); }
    void OnPointerClick(const Pointer&) override;
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;

    void OnWake() override { baseParent = GetObject().Parent(); }
    /// Keeps to its slot when the window changes shape.
    void OnLateFrame() override;

private:
    void HighlightSlot(BonusSlot* slot);

    Ref<Object> baseParent;
    Ref<BonusSlot> highlightedBonusSlot;
    bool isDragged = false;
};

/// Sits on the slot of its bonus, and is unseen while that has none.
class BonusFollowTarget final : public CanvasElement {
public:
    Ref<DraggableBonus> bonus;

    void Influence(CanvasContext& context) override;
    void OnLateFrame() override;
};

} // namespace Morvale::Halcyn::Menus
