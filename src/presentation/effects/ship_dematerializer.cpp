/*
 * Runs the ship's burn as a routine that feeds one progress value, 0 to 1, into the dissolve
 * amount, the rim width and the reactor. ShipDematerializer sets the numbers on
 * DissolveShaderProperties, which copies them to the renderer's current material; the dissolve
 * material must therefore be in place before Init or OnFrame is called.
 */
#include "presentation/effects/ship_dematerializer.h"

#include "game/ship/reactor_particle.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Presentation {

void DissolveShaderProperties::Init() {
    renderer->material->SetTexture(texProp, dissolveTexture);
    renderer->material->SetColor(colProp, rimColor);
}

void DissolveShaderProperties::OnFrame() {
    renderer->material->SetFloat(amtProp, dissolveAmount);
    renderer->material->SetFloat(wthProp, dissolveWidth);
}

// With the range (1, 0), a progress of 0.25 gives an amount of 0.75; with (0, 1) it gives 0.25.
void ShipDematerializer::SetProperties(Vec2 amountRange, float lerp) {
    const auto blend = [amountRange](float t) { return Lerp(amountRange.x, amountRange.y, t); };
    dissolveProperties->dissolveAmount = blend(lerp);
    dissolveProperties->dissolveWidth = blend(rimWidthMaterializationCurve.Evaluate(lerp)) * rimWidthMultiplier;
    particles->globalMultiplier = blend(particulesMultiplierCurve.Evaluate(lerp));
}

void ShipDematerializer::PrepareForMaterialization() {
    renderer->material = dissolveMaterial;
    renderer->SetEnabled(false);
    // A range of (0, 0) makes all three values 0, whatever the curves return.
    SetProperties({0, 0}, 0);
    dissolveProperties->OnFrame();
}

void ShipDematerializer::DoMaterialization(bool materialize) {
    UI_SoundManager::PlaySound(materialize ? SoundEventType::ship_mat : SoundEventType::ship_demat);
    // Otherwise the old routine would go on writing its own progress over the new one's.
    dissolve.Stop();
    renderer->material = dissolveMaterial;
    dissolve = StartRoutine(Dissolve(materialize));
}

Routine ShipDematerializer::Dissolve(bool materialize) {
    const float duration = materialize ? materializationTime : dematerializationTime;
    const Vec2 amountRange = materialize ? Vec2(1, 0) : Vec2(0, 1);
    dissolveProperties->SetEnabled(true);
    dissolveProperties->Init();
    SetProperties(amountRange, 0);
    renderer->SetEnabled(true);
    dissolveProperties->OnFrame();

    for (float timer = 0; timer < duration; timer += Time::UnscaledDelta()) {
        co_await NextFrame{};
        SetProperties(amountRange, timer / duration);
    }

    // The loop stops short of full progress, and a duration of 0 skips it altogether.
    SetProperties(amountRange, 1);
    dissolveProperties->SetEnabled(false);
    if (materialize)
        renderer->material = normalMaterial;
    else
        renderer->SetEnabled(false);
}

} // namespace Morvale::Halcyn::Presentation
