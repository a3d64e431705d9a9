/*
 * Measures one span of real time, held in a single global watch that Init starts and the first
 * Stop freezes. Later calls of Stop return the same figure until Init runs again.
 */
#include "framework/utils/loading_chronometer.h"

#include "framework/prelude.h"

#include <optional>

namespace Morvale::Halcyn::Framework::LoadingChronometer {
namespace {

struct Watch {
    double startedAt = 0;
    std::optional<double> stoppedAt;
};

} // namespace

void Init() {
    Global<Watch>() = {Time::Realtime(), std::nullopt};
}

float Stop() {
    Watch& watch = Global<Watch>();
    if (!watch.stoppedAt)
        watch.stoppedAt = Time::Realtime();
    const std::chrono::duration<double> elapsed(*watch.stoppedAt - watch.startedAt);
    // The floor is taken in double before narrowing, so 1.2349 s gives 1.234.
    return std::chrono::duration<float>(std::chrono::floor<std::chrono::milliseconds>(elapsed)).count();
}

} // namespace Morvale::Halcyn::Framework::LoadingChronometer
