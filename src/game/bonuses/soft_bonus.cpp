/*
 * Runs one soft currency pickup from the pool and back. MovementUpdate carries it towards the ship
 * and bends its path once the magnet catches it; OnTriggerEnter returns it to the pool on an enemy
 * or collects it at the ship. Collecting announces it, hides it and returns it after a delay.
 * isCollected stops movement and further hits in the meantime, and SoftPool::Get clears it for the
 * next use.
 */
#include "game/bonuses/soft_bonus.h"

#include "data/all_stats.h"
#include "enemies/enemy_cube.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/global_constants.h"
#include "game/bonuses/bonus_values.h"
#include "game/bonuses/soft_spawner.h"
#include "game/ship/ship_colliders.h"

namespace Morvale::Halcyn::Game {

namespace {

constexpr float snapAhead = 0.3f;

} // namespace

bool SoftBonus::IsMultiplicated() {
    return BonusValues::Values().softMultiplicator > 1;
}

Vec3 SoftBonus::PlayerPos() {
    return {AllStats::Temporary().PlayerXPosition, 0, 0};
}

Vec3 SoftBonus::Attract(Vec3 attractor, Vec3 position, float mass) {
    const Vec3 way = attractor - position;
    const float distance = glm::length(way);
    // The step is mass / distance² long, which passes the attractor once mass exceeds distance³.
    // With a mass of 8, a pickup 4 away at the same height moves 8 / 16 = 0.5, and one closer than
    // 2 snaps.
    const float cubed = distance * distance * distance;
    // The pull, mass / distance², would overshoot.
    if (cubed == 0 || mass > cubed)
        return attractor + Axis::forward * snapAhead;
    return position + Vec3(way.x, 0, way.z) * (mass / cubed);
}

void SoftBonus::OnWake() {
    // The glow is left out because it is switched on its own and must keep its material.
    for (MeshRenderer* renderer : GetObject().FindAllInChildren<MeshRenderer>())
        if (glowSprite != renderer)
            meshRenderers.emplace_back(renderer);
    boxCollider->onTriggerEnter.Connect(*this, &SoftBonus::OnTriggerEnter);
    clearance->onTriggerEnter.Connect(*this, &SoftBonus::OnTriggerEnter);
}

void SoftBonus::OnActivate() {
    anim->Play(animName);
}

void SoftBonus::OnFirstFrame() {
    Subscribe(*this, Event::OnBonusActivated, [this](BonusType type) { OnMultiplicatorEvent(type, true); });
    Subscribe(*this, Event::OnBonusExpired, [this](BonusType type) { OnMultiplicatorEvent(type, false); });
    // A multiplicator that started earlier sent its event before this pickup listened.
    if (IsMultiplicated())
        ChangeDesign(multiplicatedDesign);
}

void SoftBonus::MovementUpdate() {
    if (isCollected)
        return;
    Vec3 position = GetObject().Position();
    // Once caught, it stays attracted even if the magnet ends, until SetSoft clears the flag.
    if (BonusValues::Values().magnetActive && glm::distance(position, PlayerPos()) <= static_cast<float>(magnetRadius))
        isAttracted = true;
    // The pull is per frame, so it has to be told that time stands still.
    if (isAttracted && Time::Delta() > 0)
        position = Attract(PlayerPos(), position, attractorMass);
    if (position.z <= GlobalConstants::BEHIND_THE_PLAYER) {
        AddToPool();
        return;
    }
    position.z -= speed.convertedValue() * Time::Delta();
    GetObject().SetPosition(position);
    clearance->SetEnabled(position.z > clearanceDistance);
}

void SoftBonus::OnTriggerEnter(Collider& other) {
    // SetSoft leaves boxCollider on, so without this a collected pickup could be counted twice
    // while it waits.
    if (isCollected)
        return;
    if (Enemies::EnemyCube::GetEnemyCubeCollision(other))
        AddToPool();
    else if (other.GetObject().Find<SoftCollider>())
        Effect();
}

void SoftBonus::Effect() {
    CollectionEvent();
    SelftDestructAfterDelay(DELAY);
}

void SoftBonus::CollectionEvent() {
    InvokeUnmanaged(Event::OnSoftCollected, ModifiedType(), GetObject());
}

void SoftBonus::SelftDestructAfterDelay(float seconds) {
    if (isCollected)
        return;
    abortReturn = AbortableTimeEvent(*this, &SoftBonus::AddToPool, seconds);
    SetSoft(false);
}

void SoftBonus::AddToPool() {
    // Cancels the pending return, which could otherwise take the pickup out of its next use.
    if (const auto abort = std::exchange(abortReturn, nullptr))
        abort();
    if (GetObject().ActiveSelf())
        SoftSpawner::Instance().pool->Add(*this);
}

void SoftBonus::SetSoft(bool visible) {
    for (const auto& renderer : meshRenderers)
        renderer->SetEnabled(visible);
    isAttracted = false;
    isCollected = !visible;
    clearance->SetEnabled(visible);
    glowSprite->GetObject().SetActive(visible && IsMultiplicated());
}

void SoftBonus::ChangeDesign(const SoftDesign& design) {
    for (const auto& renderer : meshRenderers)
        renderer->material = design.material;
    anim->State(animName).speed = design.animSpeed;
    // A collected pickup is hidden, so its glow must not light up; material and speed still change
    // for its next use.
    if (!isCollected)
        glowSprite->GetObject().SetActive(design.isGlow);
}

void SoftBonus::OnMultiplicatorEvent(BonusType type, bool on) {
    if (type == BonusType::Multiplicator)
        ChangeDesign(on ? multiplicatedDesign : normalDesign);
}

SoftBonus& SoftPool::Get() {
    SoftBonus& pickup = Pool::Get();
    pickup.Restart();
    return pickup;
}

} // namespace Morvale::Halcyn::Game
