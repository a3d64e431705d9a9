/*
 * Puts the bonuses of a run on one object that follows the player and fills them from the effects
 * file. A shared helper adds each component and looks up its screen effect by name; the values
 * peculiar to one bonus are set afterwards. Particles and the shield are handed over as builder
 * functions, so their objects do not exist until a bonus uses them.
 */
#include "scenes/game/game_scene.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/bonuses/bonus_values.h"
#include "game/bonuses/bonuses.h"
#include "game/ship/ship_companions.h"
#include "presentation/effects/vfx_options.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;

namespace {

// The name is captured by value because the returned function runs long after this one has ended.
// It names both the object and the particle effect to load.
Template Particles(std::string name) {
    return [name](Object& object) {
        object.name = name;
        object.Add<ParticleSystem>(name);
    };
}

void BuildShieldBubble(Object& bubble) {
    bubble.name = "ShieldBubble";
    bubble.Add<MeshRenderer>("shield", "shield");
    // Raising and turning have a player each, so the two clips can run at the same time.
    bubble.Add<ClipPlayer>(AnimationClip::Load("shield_raise"), true);
    bubble.Add<ClipPlayer>(AnimationClip::Load("shield_turn"), true);
}

// The constraint turns a wrong type into a compile error here, since the helper needs the vfx
// field of ActivableBonus.
template <std::derived_from<ActivableBonus> Bonus>
Bonus& AddBonus(Object& holder, std::string_view screenEffect) {
    auto& bonus = holder.Add<Bonus>();
    bonus.vfx = Presentation::VFXOptions::Effect(screenEffect);
    return bonus;
}

} // namespace

void BuildBonuses(GameScene& game) {
    const AssetNode tuning = Assets::Json("bonuses/effects.json");
    Object& holder = game.scene.AddObject("Bonuses");
    holder.Add<FollowPlayer>().Y = true;
    holder.Add<BonusValues>();

    auto& magnet = AddBonus<MagnetBonus>(holder, "magnet");
    magnet.magnetParticleSystem = Particles("magnet");
    magnet.delay = tuning["magnet"].Get<float>("delay");

    AddBonus<MultiplicatorBonus>(holder, "multiplier").multiplicatorFactor =
        tuning["multiplier"].Get<int>("multiplicatorFactor");
    AddBonus<ShieldBonus>(holder, "shield").shieldPrefab = BuildShieldBubble;
    AddBonus<SlowmotionBonus>(holder, "slow_motion").slowmotionFactor =
        tuning["slowMotion"]["slowmotionFactor"].Positive();

    auto& shockwave = AddBonus<ShockwaveBonus>(holder, "shockwave");
    shockwave.shockwaveParticleSystem = Particles("shockwave_charge");
    // Speed and size are read as positive numbers: with either at zero the wave would never
    // spread.
    shockwave.waveSpeed = tuning["shockwave"]["waveSpeed"].Positive();
    shockwave.waveMaxSize = tuning["shockwave"]["waveMaxSize"].Positive();
    shockwave.dislocatePower = tuning["shockwave"].Get<int>("dislocatePower");
}

} // namespace Morvale::Halcyn::Scenes
