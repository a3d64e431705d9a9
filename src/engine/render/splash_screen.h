#pragma once

namespace Engine {
class Material;
}

/// The title card shown at start-up, over everything else. Its length and its material are in "splash.json".
namespace Engine::SplashScreen {

void Begin();
/// Shows it in this frame.
void Draw();
/// Its time, counted in unscaled seconds from `Begin`, is up.
bool IsFinished();

/// For the renderer: what covers the screen in this frame, with its "_Progress" set from 0 to 1; null for nothing.
const Material* Showing();

} // namespace Engine::SplashScreen
