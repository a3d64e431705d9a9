#pragma once

#include "engine/scene/scene.h"

namespace Morvale::Halcyn::Scenes {

/// The first scene: the long-lived services, and the splash screen.
void BuildPreLoadingScene(Engine::Scene& scene);
/// Waits for the profile and the server behind the loading screen.
void BuildLoadingScene(Engine::Scene& scene);
/// Stands before every run but the tutorial's, so that the game scene is built anew.
void BuildLoadingGameScene(Engine::Scene& scene);

} // namespace Morvale::Halcyn::Scenes
