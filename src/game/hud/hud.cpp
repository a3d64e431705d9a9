/*
 * Listens to bus events and turns them into HUD visibility. Death, revival and pause change only
 * the alpha, while the start and end of a run also switch the HUD's object on or off. The fade
 * that may still cover the screen is cleared separately, when the countdown starts.
 */
#include "game/hud/hud.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "framework/events/halcyn_object_extensions.h"
#include "ui/panels/menu_transitions.h"

namespace Morvale::Halcyn::Game {

void HUD::OnFirstFrame() {
    Register(*this, Event::OnClickPause);
}

void HUD::OnClickPause() {
    Invoke(*this, Event::OnClickPause);
}

void HUDActivator::OnWake() {
    Subscribe(*this, Event::OnGameStarted, [this] { SetHUDActive(true, false, true); });
    Subscribe(*this, Event::OnRunEnd, [this] { SetHUDActive(false, false, false); });
    Subscribe(*this, Event::OnDeath, [this] { SetHUDActive(false, true, false); });
    Subscribe(*this, Event::OnRevive, [this] { SetHUDActive(true, true, false); });
    Subscribe(*this, Event::OnPause, [this](bool paused) { SetHUDActive(!paused, true, false); });
}

// The alpha is written in both modes, so a HUD left at 0 by a death is opaque again at the next
// game start.
void HUDActivator::SetHUDActive(bool active, bool hideInstead, bool showChallenges) {
    hud->alpha = active ? 1 : 0;
    if (!hideInstead)
        hud->GetObject().SetActive(active);
    if (showChallenges)
        onShowChallenges();
}

void SecurityScreenClearer::OnWake() {
    Subscribe(*this, Event::OnCountdownStart, &SecurityScreenClearer::ClearScreen);
}

void SecurityScreenClearer::ClearScreen() {
    // The animator goes first, because one still enabled could write its own colour over the clear
    // one.
    fadeAnimator->SetEnabled(false);
    fadeImage->color = Colors::clear;
    UI::MenuTransitions::ForceReset();
}

} // namespace Morvale::Halcyn::Game
