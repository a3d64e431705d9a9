#pragma once

namespace Morvale::Halcyn::Scenes {

/// Makes every scene of the game known by its name.
void RegisterScenes();

} // namespace Morvale::Halcyn::Scenes
