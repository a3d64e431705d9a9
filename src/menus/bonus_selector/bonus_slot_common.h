#pragma once

#include "framework/prelude.h"
#include "framework/shared_types.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Morvale::Halcyn::Menus {

class BonusSelectorFTUEHand;
class BonusSlot;
class DraggableBonus;

/// What the selector's slots and bonuses share: each other, the bonus selected by a click, and the sounds.
class BonusSlotCommon final : public Component {
public:
    struct BonusSound {
        BonusType type;
        Ref<AudioClip> clip;
    };

    std::vector<Ref<BonusSlot>> bonusSlots; ///< in the row's order
    std::vector<Ref<DraggableBonus>> draggableBonusList;
    std::vector<BonusSound> bonusSounds;
    Ref<AudioSource> audioSource;
    Ref<BonusSelectorFTUEHand> ftueHand;

    int NbBonusUnlock() const;

    const Ref<DraggableBonus>& SelectedBonus() const { return selectedBonus; }
    bool HasBonusSelected() const { return static_cast<bool>(selectedBonus); }
    /// Null for none.
    void SelectBonus(DraggableBonus* bonus);

    /// Puts the bonuses back where the profile has them, in silence.
    void SetBonus();
    void CheckMoneyForAllSlots();
    void OnBonusPlaced(BonusType type, float volume);
    void PlayBonusSound(BonusType type, float volume);
    Ref<AudioClip> GetClip(BonusType type) const;
    void DeactivateFTUEHand();

    void OnFirstFrame() override { StartRoutine(RestoreSlots()); }

private:
    Routine RestoreSlots();

    Ref<DraggableBonus> selectedBonus;
};

} // namespace Morvale::Halcyn::Menus
