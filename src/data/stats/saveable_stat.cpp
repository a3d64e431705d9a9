/*
 * Implements the save request and the spending and gaining of consumables.
 */
#include "data/stats/saveable_stat.h"

#include "data/all_stats.h"

namespace Morvale::Halcyn::Data {

void RequestThreadedSave() {
    AllStats::RequestSave(true);
}

bool ConsumableStat::Spend(int cost, const std::function<void()>& onEnough, const std::function<void()>& onNotEnough) {
    const bool enough = value >= cost;
    // A cost equal to the value is enough: 5 spent from 5 leaves 0. Subtracting in double keeps a
    // negative cost from overflowing int.
    if (enough)
        SetValue(TruncateToInt(static_cast<double>(value) - cost));
    if (const auto& outcome = enough ? onEnough : onNotEnough)
        outcome();
    return enough;
}

void ConsumableStat::Gain(int amount) {
    SetValue(SaturatingAdd(value, amount));
}

} // namespace Morvale::Halcyn::Data
