/*
 * Sorts each trigger contact with an enemy cube into ignored, tutorial pass, shield hit or crash,
 * and announces the result as an event. Revives and shield hits share one timestamp before which
 * contacts do nothing.
 */
#include "game/ship/collision.h"

#include "data/all_stats.h"
#include "enemies/enemy_cube.h"
#include "engine/physics/collider.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/settings.h"
#include "game/bonuses/bonus_values.h"
#include "online/analytics/analytics_tracker.h"
#include "presentation/effects/halcyn_effects.h"

namespace Morvale::Halcyn::Game {
namespace {

constexpr int shieldDislocatePower = 10;
constexpr int breakUpForce = 2;
/// Scaled seconds. A ship astride two lanes meets two enemies at once, before the shield's wave has reached either.
constexpr float shieldGraceTime = 0.1f;

} // namespace

// The stored flag has no effect without developer tools, although SetGodMode writes it regardless.
bool Collision::IsGod() {
    return Settings::Current().developerTools && AllStats::Global().godMode;
}

void Collision::SetGodMode(bool godModeOn) {
    AllStats::Global().godMode = godModeOn;
}

void Collision::SetPlayerCollider(bool value) {
    playerCollider->SetEnabled(value);
    softPlayerCollider->SetEnabled(value);
}

void Collision::OnFirstFrame() {
    Register(*this, Event::OnCrash);
    Register(*this, Event::OnShieldCollision);
    Subscribe(*this, Event::OnGodModeToggled, &Collision::SetGodMode);
    Subscribe(*this, Event::OnColliderSet, &Collision::SetPlayerCollider);
    Subscribe(*this, Event::OnRevive, [this] { harmlessUntil = Time::Elapsed() + reviveGraceTime; });
    // Only this collider reports contacts; the soft one is merely switched on and off along with
    // it.
    playerCollider->onTriggerEnter.Connect(*this, &Collision::OnTriggerEnter);
}

void Collision::OnTriggerEnter(Collider& other) {
    Enemies::EnemyCube* enemy = Enemies::EnemyCube::GetEnemyCubeCollision(other);
    if (!enemy || IsGod() || Time::Elapsed() < harmlessUntil)
        return;
    // A brand new player flies through: the event is raised, but the cube stays whole and there is
    // no crash.
    if (AllStats::Global().FTUE.brandNew()) {
        InvokeUnmanaged(Event::OnTutoEnemyThrough);
        return;
    }

    if (BonusValues::Values().shieldActive) {
        // Contacts inside a grace period have returned above, so this cannot cut a running one
        // short. A hit at 12.0 ignores cubes until 12.1.
        harmlessUntil = Time::Elapsed() + shieldGraceTime;
        Invoke(*this, Event::OnShieldCollision);
        Presentation::HalcynEffects::ShockwaveEffect(GetObject().Position(), shockwaveSpeed, shockwaveMaxSize,
                                                     shieldDislocatePower);
    } else {
        // Only the hit that ends the run is reported, not the cube beside it nor those that the wreck slides into.
        if (AllStats::Temporary().GameActive && std::exchange(crashFrame, Time::FrameCount()) != Time::FrameCount())
            Online::AnalyticsTracker::SendCustomEvent("Crash", enemy->GetTypeName());
        // Raised for every crashing contact, including those that are not reported.
        Invoke(*this, Event::OnCrash);
    }
    // Shield hits and crashes both break the cube.
    enemy->DislocateWithPhysic(breakUpForce);
}

} // namespace Morvale::Halcyn::Game
