/*
 * Lets small components react to steering, to crash and revive events, and to the ship's position.
 * The followers that work in the late frame take their values after the frame's ordinary updates.
 */
#include "game/ship/ship_companions.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/ship/player.h"

namespace Morvale::Halcyn::Game {

void HandleBars::OnInclination(float inclination) {
    // With 30 degrees per unit, a steering of -0.5 turns the gear by -15 degrees.
    steeringGear->SetLocalRotation(AngleAxis(steeringGearRotation * inclination, Axis::up));
}

void PlayerCrash::OnFirstFrame() {
    Subscribe(*this, Event::OnCrash, &PlayerCrash::Crash);
    Subscribe(*this, Event::OnRevive, &PlayerCrash::EndCrash);
    // Only the input is reset here; the particles keep their state until a crash or revive.
    player->blockInput = false;
}

void PlayerCrash::SetCrashed(bool crashed) {
    if (particleSystemObject)
        particleSystemObject->SetActive(crashed);
    player->blockInput = crashed;
}

void FollowPlayer::OnLateFrame() {
    const auto& run = AllStats::Temporary();
    const Vec3 own = GetObject().Position();
    GetObject().SetPosition({X ? run.PlayerXPosition : own.x, Y ? run.PlayerYPosition : own.y, 0});
}

void DoNotRotate::OnLateFrame() {
    Object& object = GetObject();
    object.SetLocalPosition({object.LocalPosition().x, offsetY, object.LocalPosition().z});
    object.SetEuler({object.Euler().x, 0, 0});
}

} // namespace Morvale::Halcyn::Game
