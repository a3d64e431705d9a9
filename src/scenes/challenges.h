#pragma once

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {
class UIChallengeObjectiveList;
}

namespace Morvale::Halcyn::Scenes {

/// What keeps the challenge going in the menus, where objectives can be bought: a maker, a checker and a rewards giver.
/// Call it before building anything that shows the challenge.
void AddMenuChallenges(Scene& scene);
/// The same for a run, which records what is met and pays at its end.
void AddRunChallenges(Scene& scene);

enum class ObjectiveLook {
    Menu,  ///< with buttons named "BuyObjective"; about 200 high, and at least 380 wide
    Hud,   ///< small, to stand on the 3-D picture
    Recap, ///< filled by `InitWith`
};

/// A column named "Objectives" without a background: in a column it is as high as its lines, elsewhere it fills
/// `parent`. It follows the current challenge and strikes out what is met.
Game::UIChallengeObjectiveList& AddObjectiveList(Object& parent, ObjectiveLook look = ObjectiveLook::Menu);

} // namespace Morvale::Halcyn::Scenes
