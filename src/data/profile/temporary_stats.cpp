/*
 * Resets the blackboard by assigning a fresh object over it, so a member added later returns to
 * its default without a change here.
 */
#include "data/profile/temporary_stats.h"

namespace Morvale::Halcyn::Data {

void TemporaryStats::ResetValues() {
    TemporaryStats fresh;
    fresh.PlayerSpeedDifficultyMultiplicator = PlayerSpeedDifficultyMultiplicator;
    *this = fresh;
}

} // namespace Morvale::Halcyn::Data
