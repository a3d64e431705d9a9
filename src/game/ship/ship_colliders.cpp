/*
 * Turns trigger contacts into reactions: a side wall that meets the hull bounces the player and
 * announces it, and a near-miss zone announces an enemy and plays its side's clip.
 */
#include "game/ship/ship_colliders.h"

#include "data/all_stats.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/ship/player.h"

namespace Morvale::Halcyn::Game {

void PlayerCollider::OnFirstFrame() {
    player = GetObject().FindInParents<Player>();
}

void SideCollider::OnWake() {
    GetObject().Get<Collider>().onTriggerEnter.Connect(*this, &SideCollider::OnTriggerEnter);
}

void SideCollider::OnTriggerEnter(Collider& other) {
    playerCollider = other.GetObject().FindInParents<PlayerCollider>();
    // Whatever has no `PlayerCollider` above it passes without a bounce.
    if (!playerCollider)
        return;
    // The left wall pushes towards positive x, the right one towards negative x.
    playerCollider->player->Bounce(left ? 1 : -1);
    InvokeUnmanaged(Event::OnBounce, GetObject());
}

void NearPlayerCollider::OnWake() {
    GetObject().Get<Collider>().onTriggerEnter.Connect(*this, &NearPlayerCollider::OnTriggerEnter);
}

void NearPlayerCollider::OnTriggerEnter(Collider&) {
    // Contacts outside an active game raise no event and play no clip.
    if (!AllStats::Temporary().GameActive)
        return;
    InvokeUnmanaged(Event::OnNearEnemy, GetObject());
    if (anim)
        anim->Restart(left ? leftAnimName : rightAnimName);
}

} // namespace Morvale::Halcyn::Game
