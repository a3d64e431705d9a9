/*
 * Hangs the run's visual effects on a ship that already stands in the scene: a pool of light,
 * crash sparks, near-miss flashes and the tutorial's visuals. BuildShipEffects reads
 * looks/ships.json once and hands the helpers the parts they need. game.ship must be set
 * beforehand, with its PlayerCrash and its near-miss zones in place, because the helpers look
 * these up and wire the new objects into them. The tutorial's material animator is handed back
 * through the game scene.
 */
#include "scenes/game/game_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/ship/ship_colliders.h"
#include "game/ship/ship_companions.h"
#include "presentation/effects/ship_animations.h"
#include "presentation/effects/sprite_visuals.h"
#include "presentation/effects/tutorial_visuals.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;
using namespace Presentation;

namespace {

/// Its pool of light shows which lane the ship is over.
void AddSpotLight(GameScene& game, const AssetNode& tuning) {
    Object& holder = game.scene.AddObject("ShipLight");
    holder.Add<PlayerSpotLight>().player = game.ship;
    Object& lamp = holder.AddChild("Lamp");
    // Position and pitch are relative to the holder, so they are offsets from it and not places in
    // the world.
    lamp.SetLocalPosition(tuning.Get<Vec3>("position"));
    lamp.SetLocalEuler({tuning.Get<float>("pitch"), 0, 0});

    auto& light = lamp.Add<Light>();
    light.type = LightType::Spot;
    light.color = tuning.Get<Color>("color");
    light.range = tuning["range"].Positive();
    light.spotAngle = tuning["spotAngle"].Positive();
}

void AddWreck(GameScene& game) {
    // Not the ship's child, whose roll would tip the sparks over.
    Object& holder = game.scene.AddObject("Wreck");
    holder.Add<FollowThePlayer>().player = game.ship;
    Object& sparks = holder.AddChild("Sparks");
    // The sparks start switched off, so building the scene sets none flying; PlayerCrash receives
    // the object below.
    sparks.SetActive(false);
    sparks.Add<ParticleSystem>("crash");
    game.ship->Get<PlayerCrash>().particleSystemObject = sparks;
    game.ship->Add<CrashAnimation>().shipLoader = game.shipLoader;
}

/// A sprite that shows only while a clip gives it a size.
void AddFlash(Object& parent, const std::string& material, Color color) {
    Object& flash = parent.AddChild("Flash");
    flash.SetLocalScale(Vec3(0));
    flash.Add<SpriteRenderer>(material, color);
    flash.Add<BillboardEffect>();
}

void AddNearMissFlashes(Object& ship, Color color) {
    for (NearPlayerCollider* zone : ship.FindAllInChildren<NearPlayerCollider>()) {
        AddFlash(zone->GetObject(), "flare", color);
        zone->anim = zone->GetObject().Add<ClipPlayer>().AddClip(AnimationClip::Load("near_miss"));
        // One clip serves a pass on either side, hence the same name for left and right. It must
        // stay the name of the clip loaded above.
        zone->leftAnimName = zone->rightAnimName = "near_miss";
    }
}

void AddTutorialVisuals(GameScene& game, const AssetNode& tuning) {
    Object& ripple = game.ship->AddChild("EnemyThrough");
    AddFlash(ripple, "ring", tuning.Get<Color>("throughColor"));
    auto& through = ripple.Add<EnemyThrough>();
    through.animator = ripple.Add<Animator>("enemy_through");
    // The animation raises this event by name, so the string has to match the one in the
    // enemy_through asset.
    through.animator->OnEvent("SetReady").Connect(through, &EnemyThrough::SetReady);

    // The materials are the enemies', not the ship's, so their animator gets an object of its own
    // in the scene.
    auto& materials = game.scene.AddObject("TutorialMaterials").Add<TutorialMaterialAnimator>();
    materials.tutorialEnemyMaterial = Material::Load("enemy_tutorial");
    materials.classicEnemyMaterial = Material::Load("enemy");
    materials.matPropertyToAnimate = "_Ghost";
    materials.animationTime = tuning.Get<float>("solidifyTime");
    game.tutorialMaterialAnimator = materials;
}

} // namespace

void BuildShipEffects(GameScene& game) {
    const AssetNode looks = Assets::Json("looks/ships.json");
    AddSpotLight(game, looks["spotLight"]);
    AddWreck(game);
    AddNearMissFlashes(*game.ship, looks.Get<Color>("nearMissColor"));
    AddTutorialVisuals(game, looks["tutorial"]);
}

} // namespace Morvale::Halcyn::Scenes
