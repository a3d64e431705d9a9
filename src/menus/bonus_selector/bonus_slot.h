#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer.h"
#include "framework/prelude.h"
#include "framework/shared_types.h"
#include "menus/shop/countdown.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Data {
struct SaveBonusSlot;
}

namespace Morvale::Halcyn::Menus {

class BonusSlotCommon;
class DraggableBonus;

/// One of the run's bonus slots. The first bonus put in it opens it, for soft currency and for a limited time.
/// Its place among its siblings is that of its saved record.
class BonusSlot final : public CanvasElement, public Clickable {
public:
    enum class eState { Lock, Buyable, Unlock };

    int price = 0;
    int durationTime = 0; ///< seconds
    Ref<BonusSlotCommon> bonusSlotCommon;
    Ref<Object> lockVersion, buyableVersion, unlockVersion;
    Ref<RichText> priceText, timerText;
    Ref<Image> highlightImage;
    Ref<LocalizedText> message;
    Color notEnoughColor;
    Ref<ClipPlayer> notEnoughAnim;
    std::string notEnoughKey;

    int index() const { return GetObject().SiblingIndex(); }
    Data::SaveBonusSlot& SaveBonusSlot() const;
    /// Enough bonuses are unlocked for this slot to be of use.
    bool BonusIsUnlock() const;
    bool IsUnlock() const { return state == eState::Unlock; }
    eState GetCurrentState() const { return state; }
    int SecondsRemaining() const;

    /// Gives this slot when it took the bonus, else null. A bonus that was here goes to where the new one came from.
    BonusSlot* Add(DraggableBonus& bonus, float volume);
    void RemoveBonus();
    /// True, and free, while the slot is open.
    bool TrySpend(int cost);
    void SetState(eState value);
    /// Also stores it.
    eState GetState(bool open);
    void CheckMoney();
    void UpdateSlot();
    void Highlight(bool shown);
    void DefineLocalizedStrings() { separators = Countdown::Separators::Localized(); }

    bool Interactable() const override { return state != eState::Lock; }
    /// Takes the selected bonus.
    void OnPointerDown(const Pointer&) override;

    void OnWake() override;
    void OnActivate() override;
    void OnFrame() override { UpdateSlot(); }

private:
    void MakeRoomFor(DraggableBonus& bonus);
    void Expire();

    eState state = eState::Lock;
    BonusType bonusType = BonusType::Soft;
    Ref<DraggableBonus> bonusRef;
    Countdown::Separators separators;
};

} // namespace Morvale::Halcyn::Menus
