#pragma once

#include "framework/events/game_event.h"
#include "framework/shared_types.h"

namespace Morvale::Halcyn::Presentation {
class VFX;
}

namespace Morvale::Halcyn::Game {

/// The life of one bonus: it is fired through the bus, lasts its level's duration in game time, and is suspended from
/// the loss of the ship to its revival.
class ActivableBonus : public Component {
public:
    explicit ActivableBonus(BonusType bonusType) : bonusType(bonusType) {}

    const BonusType bonusType;
    Ref<Presentation::VFX> vfx; ///< optional

    bool IsActive() const { return isActive; }

    void OnWake() override;
    void OnFrame() override;
    void OnFirstFrame() override { Init(); }

    virtual void OnBonusActivated(BonusType type);
    /// Begins a use. One that is under way starts again.
    virtual void Effect();

protected:
    virtual void OnExpirationEvent();
    virtual void OnBonusEffectBegin() = 0;
    // These two come only during a use.
    virtual void OnPause() { myGameEvent->Pause(); }
    virtual void OnResume() { myGameEvent->Resume(); }
    virtual void OnBonusHasExpired();
    virtual void OnBonusEffectEnd() = 0;
    virtual void SetLevel();
    virtual void Init();

    float duration = 0;      ///< seconds of game time; 0 while the bonus is locked
    float durationTimer = 0; ///< what is left of them

private:
    void SetSuspended(bool value);
    void EndUse();

    int level = 0; ///< the saved level + 1
    GameEventHandle myGameEvent;
    bool isActive = false;
    bool suspended = false;
};

} // namespace Morvale::Halcyn::Game
