/*
 * Turns eScene values into scene names and uses these with the engine's SceneManager, to find an
 * index or to compare with the active scene.
 */
#include "framework/scenes_manager.h"

#include "engine/scene/scene.h"

namespace Morvale::Halcyn::Framework {

int ScenesManager::GetSceneIndex(eScene scene) {
    const int index = SceneManager::Instance().BuildIndex(GetSceneName(scene));
    if (index < 0)
        throw std::out_of_range(fmt::format("The scene {} is not in the catalogue", GetSceneName(scene)));
    return index;
}

bool ScenesManager::IsActive(eScene scene) {
    return SceneManager::Instance().Active().Name() == GetSceneName(scene);
}

std::string_view ScenesManager::GetSceneName(eScene scene) {
    // Must keep the order of eScene, whose value is the index: MainMenu is 2. A value past the end
    // makes at() throw.
    constexpr std::array names{"Loading", "Game", "MainMenu", "LoadingGame", "PreLoading"};
    return names.at(static_cast<std::size_t>(scene));
}

} // namespace Morvale::Halcyn::Framework
