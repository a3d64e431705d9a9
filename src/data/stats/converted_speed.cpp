/*
 * Adds the ground speed of the moment, fetched anew at each call.
 */
#include "data/stats/converted_speed.h"

#include "data/all_stats.h"

namespace Morvale::Halcyn::Data {

float ConvertedSpeed::Convert(float speed) {
    return speed + AllStats::Temporary().GroundSpeed;
}

} // namespace Morvale::Halcyn::Data
