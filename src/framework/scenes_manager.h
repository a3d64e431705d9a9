#pragma once

#include "framework/singleton.h"

namespace Morvale::Halcyn::Framework {

/// Tells the game's scenes by their place in the scene catalogue.
class ScenesManager : public Singleton<ScenesManager> {
public:
    enum class eScene { Loading, Game, MainMenu, LoadingGame, PreLoading };

    /// Throws `std::out_of_range` for a scene that the catalogue lacks.
    static int GetSceneIndex(eScene scene);
    /// What the catalogue and the state graphs call it.
    static std::string_view GetSceneName(eScene scene);
    static bool IsActive(eScene scene);
};

} // namespace Morvale::Halcyn::Framework
