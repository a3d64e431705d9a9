/*
 * Requests a save at each trigger and restarts a timer every time, so the interval counts from the
 * latest request.
 */
#include "game/challenges/periodic_save.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {

void PeriodicSave::OnFirstFrame() {
    Subscribe(*this, Event::OnChallengeCompleted, &PeriodicSave::DoSave);
}

void PeriodicSave::DoSave() {
    AllStats::RequestSave(true);
    // The pending timer is dropped first, so that no two run side by side.
    CancelTimer();
    abortSaveEvent = AbortableTimeEvent(*this, &PeriodicSave::DoSave, static_cast<float>(saveInterval));
}

void PeriodicSave::CancelTimer() {
    if (const auto abort = std::exchange(abortSaveEvent, {}))
        abort();
}

} // namespace Morvale::Halcyn::Game
