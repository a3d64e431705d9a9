/*
 * Builds a canvas that carries a `DeadZoneEffect` and fills in what that component works with: the
 * static's sprites and image, the warning sign's canvas group and animator, and the material of a
 * glow mesh placed in the scene. When the warning shows is not decided here. The world gets the
 * finished effect at the end, so `game.world` must be set before this runs.
 */
#include "scenes/game/game_scene.h"

#include "engine/render/mesh_renderer.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/world/dead_zone_effect.h"
#include "game/world/world.h"
#include "scenes/theme/theme.h"
#include "ui/widgets/animation_widgets.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;

namespace {

constexpr float glitchDelay = 0.07f;

/// Static that climbs from the bottom of the screen.
void AddGlitch(Game::DeadZoneEffect& effect, Object& canvas) {
    effect.glitchSprite = {Sprite("dead_zone_glitch_1"), Sprite("dead_zone_glitch_2"), Sprite("dead_zone_glitch_3")};
    effect.spriteTransitionDelay = glitchDelay;
    // Starts with a fill of 0, so no static is drawn until the fill is raised.
    effect.deadZoneEffect = AddRect(canvas, "Glitch")
                                .Span({0, 0}, {1, 0.42f})
                                .Add<Image>(effect.glitchSprite.front(), Palette::danger)
                                .Filled(FillFrom::Bottom, 0)
                                .Decorative();
}

void AddWarning(Game::DeadZoneEffect& effect, Object& canvas) {
    auto& warning = AddRect(canvas, "Warning");
    // Alpha 0 keeps the sign unseen while its object stays active. Not blocking the pointer leaves
    // touches to the controls that share this layer.
    effect.warningCanvasGroup = warning.Add<CanvasGroup>(0.0f);
    effect.warningCanvasGroup->blocksPointer = false;

    // Behind the ship, where the danger is: the top of the screen belongs to the prompts.
    auto& sign = Hug(CardRow(warning, "Sign", Shape::glass).Pin(Anchor::bottom, {0, 0}, {0, Space::xl}));
    Icon(sign, "warning", Size::control, Palette::danger);
    auto& lines = Column(sign, "Lines", 0, Anchor::left);
    Label(lines, "DEAD_ZONE_WARNING", Type::heading.Left());
    Label(lines, "DEAD_ZONE_ADVICE", Type::body.Wrapped(false).Left());
    Subscribe(sign, Event::OnRunEnd, [&sign] { sign.GetObject().SetActive(false); });

    // The clip finds its target by name, so "Sign" must match the name given to the row above. The
    // scale goes from 1 to 1.08 at 0.15, is back at 1 by 0.4, then loops.
    const auto blink = AnimationClip("Blink").Key("Sign", Animated::Scale, {{0, 1}, {0.15f, 1.08f}, {0.4f, 1}}).Loop();
    effect.warningAnimator = warning.Add<Animator>()
                                 .AddState(AnimationClip("Idle"))
                                 .AddState(blink)
                                 .OnFlag(std::string(Game::DeadZoneEffect::animWarningKey), true, "Blink")
                                 .OnFlag(std::string(Game::DeadZoneEffect::animWarningKey), false, "Idle");
    warning.Add<UI::AnimatorUpdateModeSetter>().updateMode = UpdateMode::Scaled; // still while the run is paused
}

/// A glow on the road, behind the ship.
void AddGlow(Game::DeadZoneEffect& effect, Scene& scene) {
    effect.deadZoneMaterial = scene.AddObject("DeadZoneGlow").Add<MeshRenderer>("dead_zone", "dead_zone").material;
}

} // namespace

void BuildDeadZoneWarning(GameScene& game) {
    Object& canvas = Screen(game.scene, "DeadZoneWarning", Layer::Controls);
    auto& effect = canvas.Add<Game::DeadZoneEffect>();
    AddGlitch(effect, canvas);
    AddWarning(effect, canvas);
    AddGlow(effect, game.scene);
    game.world->deadZoneEffect = effect;
}

} // namespace Morvale::Halcyn::Scenes
