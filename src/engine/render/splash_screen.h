#pragma once

/// The title card shown at start-up, over every canvas; "splash.json" describes it.
namespace Engine::SplashScreen {

void Begin();
/// Shows it in this frame alone.
void Draw();
/// Its time, counted in unscaled seconds from `Begin`, is up.
bool IsFinished();

} // namespace Engine::SplashScreen
