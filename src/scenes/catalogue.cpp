#include "scenes/catalogue.h"

#include "engine/scene/scene.h"
#include "scenes/services.h"

namespace Morvale::Halcyn::Scenes {

void RegisterScenes() {
    auto& scenes = SceneManager::Instance();
    scenes.Register("PreLoading", BuildServices);
}

} // namespace Morvale::Halcyn::Scenes
