/*
 * Fades one float of a material in or out over unscaled time, and draws the image through that
 * material. StartFX and EndFX both start the Fade routine on the host component and keep its
 * handle, so that a later StartFX can stop what still runs.
 */
#include "presentation/effects/simple_fadeable_fx.h"

#include "engine/assets/asset_node.h"
#include "engine/render/graphics.h"

namespace Morvale::Halcyn::Presentation {

SimpleFadeableFX SimpleFadeableFX::Read(const AssetNode& node) {
    SimpleFadeableFX effect;
    effect.material = Material::Load(node.Get<std::string>("material"));
    effect.variableToFade = node.Get<std::string>("variableToFade");
    effect.map = node.Get<Vec2>("map");
    effect.fadeAnimation = node.Get<Curve>("fadeAnimation");
    effect.fadeTime = node.Get<float>("fadeTime");
    return effect;
}

void SimpleFadeableFX::StartFX(Component& host) {
    // A fade-out stopped here does not get to its conclude callback.
    for (RoutineHandle& fade : fades)
        fade.Stop();
    fades = {host.StartRoutine(Fade(false, nullptr))};
}

void SimpleFadeableFX::EndFX(Component& host, std::function<void()> conclude) {
    fades.push_back(host.StartRoutine(Fade(true, std::move(conclude))));
}

void SimpleFadeableFX::RenderLow(Image source, Image destination) {
    Graphics::Blit(source, destination, *material);
}

Routine SimpleFadeableFX::Fade(bool fadeOut, std::function<void()> onEnd) {
    for (float timer = Time::UnscaledDelta(); timer < fadeTime; timer += Time::UnscaledDelta()) {
        const float t = timer / fadeTime;
        // Fading in reads the curve backwards: a quarter of the way in, it is evaluated at 0.75.
        material->SetFloat(variableToFade, Map(fadeAnimation.Evaluate(fadeOut ? t : 1 - t)));
        co_await NextFrame{};
    }
    // Sets the end value, which the loop stops short of, and covers a fadeTime of 0.
    material->SetFloat(variableToFade, Map(fadeOut ? 1 : 0));
    if (onEnd)
        onEnd();
}

} // namespace Morvale::Halcyn::Presentation
