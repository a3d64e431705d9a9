/*
 * Sets up the pickups on the road: a spawner, the lanes it spawns in, and a pool that makes
 * pickups on demand. All numbers come from one JSON asset, whose "pickup" node is handed to
 * `BuildPickup` for each copy the pool asks for. A pickup gets its triggers first, then its looks,
 * then its sound. `game.softLanes` must exist beforehand, and `game.softSpawner` is set at the
 * end.
 */
#include "scenes/game/game_scene.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/global_constants.h"
#include "framework/layers.h"
#include "game/bonuses/soft_bonus.h"
#include "game/bonuses/soft_spawner.h"
#include "presentation/effects/particle_events.h"
#include "scenes/audio.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;

namespace {

BoxCollider& AddTrigger(Object& object, Vec3 size) {
    auto& trigger = object.Add<BoxCollider>(size);
    trigger.isTrigger = true;
    return trigger;
}

// Gives the pickup two triggers on the same object: one of its own size, and a longer one that
// also covers the space ahead of it.
void AddTriggers(SoftBonus& pickup, const AssetNode& tuning) {
    const auto size = tuning.Get<Vec3>("size");
    pickup.boxCollider = AddTrigger(pickup.GetObject(), size);

    const Vec3 reach = Axis::forward * tuning["clearance"].Positive();
    pickup.clearance = AddTrigger(pickup.GetObject(), size + reach);
    // Moving the centre by half the reach keeps the rear face where it was. With a depth of 2 and
    // a clearance of 6, the box is 8 deep, centred at 3, and runs from -1 to 7.
    pickup.clearance->center = reach / 2.0f;
    // The collector is left out, so that the ship's collecting zone does not count as something
    // standing in the clearance.
    pickup.clearance->ignoredLayers = MaskOf(Layers::collector);
    pickup.clearanceDistance = tuning["clearanceDistance"].Positive();
}

SoftBonus::SoftDesign ReadDesign(const AssetNode& node) {
    // The values fill the struct by position, so their order must follow the order of the fields
    // in `SoftDesign`.
    return {Material::Load(node.Get<std::string>("material")), node["animSpeed"].Positive(), node.Get<bool>("isGlow")};
}

void AddLooks(SoftBonus& pickup, const AssetNode& tuning) {
    Object& object = pickup.GetObject();
    pickup.normalDesign = ReadDesign(tuning["normalDesign"]);
    pickup.multiplicatedDesign = ReadDesign(tuning["multiplicatedDesign"]);

    Object& coin = object.AddChild("Coin");
    coin.SetLocalScale(Vec3(tuning["coinScale"].Positive()));
    // Starts with the same material as `normalDesign`, so a new coin matches the normal look
    // before any design is applied.
    coin.Add<MeshRenderer>("pickup", tuning["normalDesign"].Get<std::string>("material"));
    pickup.animName = "pickup_idle";
    pickup.anim = coin.Add<ClipPlayer>(AnimationClip::Load(pickup.animName));

    Object& glow = object.AddChild("Glow");
    // The glow has a layer of its own, apart from the pickup's, to keep it out of the road's
    // reflection.
    glow.layer = Layers::unreflected;
    glow.SetLocalScale(Vec3(tuning["glowSize"].Positive()));
    pickup.glowSprite = glow.Add<SpriteRenderer>("glow", tuning.Get<Color>("glowColor"));

    auto& sparks = object.AddChild("Sparks").Add<ParticleSystem>("pickup_burst");
    // One event component for each bonus type, both pointing at the same particle system, so
    // either kind of pickup sets off the same burst.
    for (const BonusType type : {BonusType::Soft, BonusType::MultiplicatedSoft}) {
        auto& burst = object.Add<Presentation::SoftParticleEvent>();
        burst.bonusType = type;
        burst.particleSystems = {sparks};
    }
}

void BuildPickup(Object& object, const AssetNode& tuning) {
    object.name = "Pickup";
    object.layer = Layers::pickups;
    auto& pickup = object.Add<SoftBonus>();
    pickup.speed = tuning.Get<float>("speed");
    pickup.magnetRadius = tuning.Get<int>("magnetRadius");
    pickup.attractorMass = tuning["attractorMass"].Positive();
    AddTriggers(pickup, tuning);
    AddLooks(pickup, tuning);
    AddPickupSound(object);
}

// Makes one child object per lane, in index order from the left edge to the right, and returns
// them in that order.
PatternSpawner::Lanes AddLanes(Object& line, float height) {
    using namespace GlobalConstants;
    PatternSpawner::Lanes lanes;
    for (int index = 0; index < PatternSpawner::NB_LANE; ++index) {
        // Adding a half picks the middle of each strip, not its border. With four lanes the
        // fractions would be 0.125, 0.375, 0.625 and 0.875 of the road's width.
        const float across = (static_cast<float>(index) + 0.5f) / PatternSpawner::NB_LANE;
        Object& lane = line.AddChild(fmt::format("Lane{}", index));
        lane.SetLocalPosition({Lerp(EDGE_ROAD_LEFT, EDGE_ROAD_RIGHT, across), height, 0});
        lanes.emplace_back(lane);
    }
    return lanes;
}

} // namespace

void BuildPickups(GameScene& game) {
    const AssetNode tuning = Assets::Json("bonuses/pickups.json");
    Object& object = game.scene.AddObject("Pickups");
    auto& spawner = object.Add<SoftSpawner>();
    spawner.spawnLanes = AddLanes(*game.softLanes, tuning["height"].Positive());
    spawner.softContainer = object.AddChild("OnTheRoad");
    spawner.isSpawnerActive = tuning.Get<bool>("isSpawnerActive");
    spawner.transitionPatterns = tuning.Get<std::vector<Pattern>>("transitionPatterns");
    spawner.distanceBetweenSoftTransition = tuning["distanceBetweenSoftTransition"].Positive();
    spawner.pool = object.AddChild("Pool").Add<SoftPool>();
    // The node is captured by value because the pool can call this after `tuning` has gone out of
    // scope; capturing the local by reference would leave it dangling.
    spawner.pool->prefabs = [pickup = tuning["pickup"]](Object& copy) { BuildPickup(copy, pickup); };
    game.softSpawner = spawner;
}

} // namespace Morvale::Halcyn::Scenes
