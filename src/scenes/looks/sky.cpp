/*
 * Supplies the sky, the post effects and the distant skyline that the run and the menus share,
 * with their numbers in one JSON file. The camera functions add components to the object they are
 * given, while AddSkyline makes a new child and returns it for the caller to place.
 */
#include "scenes/looks/sky.h"

#include "engine/assets/assets.h"
#include "game/scenery/skyline.h"
#include "presentation/effects/skybox_visuals.h"
#include "presentation/effects/vfx_options.h"

namespace Morvale::Halcyn::Scenes {

using namespace Presentation;

namespace {

constexpr const char* tuningFile = "looks/sky.json";

} // namespace

void AddSky(Object& camera) {
    const AssetNode tuning = Assets::Json(tuningFile);
    camera.Add<Skybox>();
    auto& selector = camera.Add<SkyboxSelector>();
    selector.updateOnDifficultyChanged = true;
    for (const DifficultyLevel level : allDifficultyLevels) {
        const AssetNode sky = tuning["skies"][NameOf(level)];
        // One entry per difficulty level, looked up by the level's name, so a new level also needs
        // a sky in the JSON.
        selector.skyboxesPerDifficulty.push_back(
            {level, Material::Load(sky.Get<std::string>("material")), sky["exposure"].Positive()});
    }
    // Called after the loop, when the list is complete, so that the right sky is there without
    // waiting for a change of difficulty.
    selector.UpdateSkybox();
    camera.Add<SkyboxRotator>().rotationSpeed = tuning.Get<float>("rotationSpeed");
}

VFXStack& AddPostEffects(Object& camera) {
    auto& stack = camera.Add<VFXStack>();
    stack.options = VFXOptions::Shipped();
    stack.Add(&VFXOptions::Effect("bloom"));
    return stack;
}

Object& AddSkyline(Object& parent) {
    const AssetNode tuning = Assets::Json(tuningFile)["skyline"];
    Object& object = parent.AddChild("Skyline");
    const auto addLayer = [&](std::string name) -> MeshRenderer& {
        auto& renderer = object.AddChild(std::move(name)).Add<MeshRenderer>();
        renderer.material = Material::Load("skyline");
        return renderer;
    };
    auto& skyline = object.Add<Game::Skyline>();
    // The two layers are created with a material but no mesh; Skyline holds both renderers and the
    // strength of the reflection.
    skyline.silhouettes = addLayer("Silhouettes");
    skyline.reflection = addLayer("Reflection");
    skyline.reflectionStrength = tuning.Get<float>("reflectionStrength");
    skyline.changeTime = tuning["changeTime"].Positive();
    return object;
}

} // namespace Morvale::Halcyn::Scenes
