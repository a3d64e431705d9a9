/*
 * Runs one bonus through its uses. An activation of its own type reaches Effect, which calls the
 * begin hook, schedules OnBonusHasExpired and adds the screen effect. Expiry announces itself on
 * the bus and then closes the use through EndUse. A crash or dead zone pauses a running use, and a
 * revival resumes it.
 */
#include "game/bonuses/activable_bonus.h"

#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_values.h"
#include "presentation/effects/vfx_options.h"

namespace Morvale::Halcyn::Game {

namespace {

Presentation::VFXStack* ScreenEffects() {
    const auto* options = Presentation::VFXOptions::instance();
    return options ? options->vfxStack.Get() : nullptr;
}

} // namespace

void ActivableBonus::OnWake() {
    Subscribe(*this, Event::OnBonusActivated, &ActivableBonus::OnBonusActivated);
    Subscribe(*this, Event::OnCrash, [this] { SetSuspended(true); });
    Subscribe(*this, Event::OnDeadZone, [this] { SetSuspended(true); });
    Subscribe(*this, Event::OnRevive, [this] { SetSuspended(false); });
}

void ActivableBonus::SetLevel() {
    // A locked bonus is saved as -1 and gets 0 here, which makes Init leave the duration alone.
    // Init takes the 1 off again to read the curve.
    level = SaturatingAdd(BonusValues::Data()[bonusType].SavedLevel(), 1);
}

void ActivableBonus::Init() {
    if (level == 0)
        SetLevel();
    if (level > 0)
        duration = BonusValues::Data()[bonusType].Duration(level - 1);
}

void ActivableBonus::OnFrame() {
    // Nothing here ends a use when this reaches 0; the scheduled event does.
    if (isActive)
        durationTimer -= Time::Delta();
}

void ActivableBonus::OnBonusActivated(BonusType type) {
    if (type == bonusType)
        Effect();
}

void ActivableBonus::Effect() {
    // Closes the running use without announcing an expiry, so that each begin hook is matched by
    // an end hook.
    if (isActive)
        EndUse();
    OnBonusEffectBegin();
    myGameEvent = StartGameEvent(*this, &ActivableBonus::OnBonusHasExpired, duration);
    if (auto* effects = ScreenEffects())
        effects->Add(vfx.Get());
    isActive = true;
    durationTimer = duration;
}

void ActivableBonus::SetSuspended(bool value) {
    // The exchange stores the value and filters repeats, so a dead zone after a crash does not
    // pause twice.
    if (!isActive || std::exchange(suspended, value) == value)
        return;
    if (suspended)
        OnPause();
    else
        OnResume();
}

void ActivableBonus::OnExpirationEvent() {
    InvokeUnmanaged(Event::OnBonusExpired, bonusType);
}

void ActivableBonus::OnBonusHasExpired() {
    OnExpirationEvent();
    EndUse();
}

void ActivableBonus::EndUse() {
    OnBonusEffectEnd();
    if (auto* effects = ScreenEffects())
        effects->Remove(vfx.Get());
    // The handle is emptied before Abort runs.
    std::exchange(myGameEvent, nullptr)->Abort();
    isActive = suspended = false;
}

} // namespace Morvale::Halcyn::Game
