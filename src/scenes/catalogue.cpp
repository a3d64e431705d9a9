#include "scenes/catalogue.h"

#include "engine/scene/scene.h"
#include "scenes/game/game_scene.h"
#include "scenes/loading_scenes.h"

namespace Morvale::Halcyn::Scenes {

void RegisterScenes() {
    auto& scenes = SceneManager::Instance();
    scenes.Register("PreLoading", BuildPreLoadingScene);
    scenes.Register("Loading", BuildLoadingScene);
    scenes.Register("LoadingGame", BuildLoadingGameScene);
    scenes.Register("Game", BuildGameScene);
}

} // namespace Morvale::Halcyn::Scenes
