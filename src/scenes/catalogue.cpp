/*
 * Hands the shared scene manager a name and a builder function for each scene; nothing is built
 * yet, since the functions are passed and not called.
 */
#include "scenes/catalogue.h"

#include "engine/scene/scene.h"
#include "scenes/game/game_scene.h"
#include "scenes/loading_scenes.h"
#include "scenes/menu/menu_scene.h"

namespace Morvale::Halcyn::Scenes {

void RegisterScenes() {
    auto& scenes = SceneManager::Instance();
    scenes.Register("PreLoading", BuildPreLoadingScene);
    scenes.Register("Loading", BuildLoadingScene);
    scenes.Register("LoadingGame", BuildLoadingGameScene);
    scenes.Register("Game", BuildGameScene);
    scenes.Register("MainMenu", BuildMenuScene);
}

} // namespace Morvale::Halcyn::Scenes
