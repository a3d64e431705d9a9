/*
 * Validates a nickname before storing it, and reads the soft reward factor from the inventory on
 * each call.
 */
#include "data/profile/global_stats.h"

#include "data/all_stats.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Data {

void GlobalStats::ChangePlayerNickname(const std::string& name) {
    PlayerName = StringUtils::ValidateNickname(name);
}

int GlobalStats::BonusSoft() const {
    return AllStats::Inventory().HasSoftX2() ? 2 : 1;
}

} // namespace Morvale::Halcyn::Data
