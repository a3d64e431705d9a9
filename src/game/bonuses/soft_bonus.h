#pragma once

#include "data/stats/converted_speed.h"
#include "engine/render/material.h"
#include "framework/pools/pool.h"
#include "framework/shared_types.h"

namespace Engine {
class ClipPlayer;
class Collider;
class MeshRenderer;
} // namespace Engine

namespace Morvale::Halcyn::Game {

/// One pickup of soft currency. It comes down the road until it is collected, meets an enemy or passes the ship.
class SoftBonus final : public Component {
public:
    struct SoftDesign {
        MaterialPtr material;
        float animSpeed = 1;
        bool isGlow = false;
    };

    /// Real seconds for which a collected one stays, unseen, so that its sound and sparks can finish.
    static constexpr float DELAY = 1;

    ConvertedSpeed speed;
    Ref<Collider> boxCollider;
    /// Reaches ahead for enemies while the pickup is beyond `clearanceDistance`, so that no trail leads into one.
    Ref<Collider> clearance;
    float clearanceDistance = 0;
    Ref<ClipPlayer> anim;
    std::string animName;
    Ref<MeshRenderer> glowSprite;
    SoftDesign normalDesign;
    SoftDesign multiplicatedDesign;
    int magnetRadius = 0;
    float attractorMass = 0;

    static bool IsMultiplicated();
    static BonusType ModifiedType() { return IsMultiplicated() ? BonusType::MultiplicatedSoft : BonusType::Soft; }
    static Vec3 PlayerPos();
    /// Where one frame's pull takes `position`; the height is kept until it snaps to the attractor.
    static Vec3 Attract(Vec3 attractor, Vec3 position, float mass);

    bool IsCollected() const { return isCollected; }

    /// Harmless for one that is in the pool already.
    void AddToPool();
    /// Makes it visible and collectable.
    void Restart() { SetSoft(true); }
    /// Collects it.
    void Effect();

    void OnWake() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFrame() override { MovementUpdate(); }

private:
    void MovementUpdate();
    void OnTriggerEnter(Collider& other);
    void CollectionEvent();
    void SelftDestructAfterDelay(float seconds);
    void SetSoft(bool visible);
    void ChangeDesign(const SoftDesign& design);
    void OnMultiplicatorEvent(BonusType type, bool on);

    std::vector<Ref<MeshRenderer>> meshRenderers;
    std::function<void()> abortReturn;
    bool isAttracted = false;
    bool isCollected = false;
};

class SoftPool final : public Pool<SoftBonus> {
public:
    SoftBonus& Get() override;
};

} // namespace Morvale::Halcyn::Game
