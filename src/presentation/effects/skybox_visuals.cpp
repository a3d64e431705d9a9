/*
 * Writes the sky's material and its rotation straight into the Skybox component beside these
 * components. The rotator keeps no angle of its own: the angle lives in the material and is read
 * back each frame.
 */
#include "presentation/effects/skybox_visuals.h"

#include "data/difficulty/difficulty.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Presentation {

namespace {

constexpr float fullTurn = 360;

} // namespace

void SkyboxSelector::OnFirstFrame() {
    UpdateSkybox();
    if (updateOnDifficultyChanged)
        Subscribe(*this, Event::OnDifficultyChanged, &SkyboxSelector::UpdateSkybox);
}

void SkyboxSelector::UpdateSkybox() {
    const auto entry =
        std::ranges::find(skyboxesPerDifficulty, Difficulty::Current(), &SkyboxPerDifficulty::difficulty);
    if (entry == skyboxesPerDifficulty.end())
        return;
    GetObject().Get<Skybox>().material = entry->skybox;
    entry->skybox->SetFloat(exposure, entry->exposure);
}

void SkyboxRotator::OnWake() {
    skybox = GetObject().Get<Skybox>();
    Init();
    if (updateOnDifficultyChanged)
        Subscribe(*this, Event::OnDifficultyChanged, &SkyboxRotator::Init);
}

void SkyboxRotator::Init() {
    skybox->material->SetFloat(rotationMatProp, Random::Range(0.0f, fullTurn));
}

void SkyboxRotator::OnFrame() {
    // The material is fetched anew each frame, since the selector may have swapped it.
    Material& sky = *skybox->material;
    // Wrapping keeps the angle small: 359.5 plus a step of 1 gives 0.5. A negative speed works
    // too, with angles between -360 and 0.
    sky.SetFloat(rotationMatProp, std::fmod(sky.GetFloat(rotationMatProp) + rotationSpeed * Time::Delta(), fullTurn));
}

} // namespace Morvale::Halcyn::Presentation
