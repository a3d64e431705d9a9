#pragma once

#include "engine/canvas/layout_rect.h"
#include "engine/math/curve.h"
#include "framework/prelude.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Menus {

class BonusSlot;

/// Shows how to drag a bonus into a slot, on the first occasion that the player could do so.
class BonusSelectorFTUEHand final : public Component {
public:
    static constexpr const char* unlockableName = "BonusSelectorFTUEHand";

    Ref<Animator> handMoveAnimator; ///< disabled, with the hand hidden, until it is due
    Ref<BonusSlot> targetSlot;
    Ref<LayoutRect> bonusTransform, slotTransform, handTransform;
    float handMoveTime = 0;
    Curve handMoveCurve;

    void ReplaceHand() { SetHandPos(bonusTransform->WorldPosition()); }
    void SetHandPos(Vec2 position) { handTransform->SetWorldPosition(position); }
    void StartMovingHand();
    void Deactivate();

    void OnFirstFrame() override;

private:
    Routine MoveHand();
};

} // namespace Morvale::Halcyn::Menus
