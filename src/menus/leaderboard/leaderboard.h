#pragma once

#include "menus/panels/conflict_aware_panel.h"

namespace Morvale::Halcyn::Menus {

/// The panel around the full list.
class Leaderboard final : public ConflictAwarePanel {};

} // namespace Morvale::Halcyn::Menus
