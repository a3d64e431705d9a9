/*
 * Keeps pitch steps sorted by place and integrates over them: `Set` adds at the end, `Covered`
 * sums each span times its pitch, and `Forget` drops old steps. At least one step is left at all
 * times, which `back()` relies on.
 */
#include "engine/audio/heard_pitch.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void HeardPitch::Reset(float pitch) {
    steps.assign(1, {-1e300, pitch});
}

void HeardPitch::Set(double place, float pitch) {
    while (steps.size() > 1 && steps.back().place >= place)
        steps.pop_back();
    if (steps.back().pitch != pitch)
        steps.push_back({place, pitch});
}

double HeardPitch::Covered(double from, double to) const {
    if (to < from)
        return -Covered(to, from);
    double covered = 0;
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        const auto next = std::next(step);
        // With pitch 1 up to place 2 and 1.5 after it, going from 1 to 4 covers 1 * 1 + 2 * 1.5 =
        // 4.
        const double begin = std::max(from, step->place);
        const double end = next == steps.end() ? to : std::min(to, next->place);
        if (end > begin)
            covered += (end - begin) * step->pitch;
    }
    return covered;
}

void HeardPitch::Forget(double before) {
    // The step that holds at `before` stays, as the first.
    const auto holding = std::upper_bound(steps.begin(), steps.end(), before,
                                          [](double place, const Step& step) { return place < step.place; });
    if (holding - steps.begin() > 1)
        steps.erase(steps.begin(), std::prev(holding));
}

} // namespace Engine
