/*
 * Turns debug panel input into events and leaves applying them to whoever subscribes. Each
 * component registers its events on the first frame, ahead of the handlers that invoke them.
 */
#include "game/ship/ship_debug.h"

#include "data/all_stats.h"
#include "engine/canvas/control.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {

void DebugShip::OnFirstFrame() {
    for (const auto event : {Event::OnEasyStat, Event::OnNormalStat, Event::OnHardStat, Event::OnExtremeStat})
        Register(*this, event);
}

void DebugShip::OnEasyButton() {
    Invoke(*this, Event::OnEasyStat);
}

void DebugShip::OnNormalButton() {
    Invoke(*this, Event::OnNormalStat);
}

void DebugShip::OnHardButton() {
    Invoke(*this, Event::OnHardStat);
}

void DebugShip::OnExtremeButton() {
    Invoke(*this, Event::OnExtremeStat);
}

void GodModeToggle::OnFirstFrame() {
    Register(*this, Event::OnGodModeToggled);
    // The switch starts from the profile's flag. `ToggleGodMode` doesn't write that flag itself;
    // it only raises the event.
    actualToggle->SetOnSilently(AllStats::Global().godMode);
}

void GodModeToggle::ToggleGodMode(bool active) {
    Invoke(*this, Event::OnGodModeToggled, active);
}

} // namespace Morvale::Halcyn::Game
