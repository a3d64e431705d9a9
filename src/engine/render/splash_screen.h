#pragma once

/// The title card shown at start-up, over everything else. Its length and its material are in "splash.json".
namespace Engine::SplashScreen {

void Begin();
/// Shows it in this frame.
void Draw();
/// Its time, counted in unscaled seconds from `Begin`, is up.
bool IsFinished();

} // namespace Engine::SplashScreen
