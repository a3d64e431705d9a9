/*
 * Adds nothing to its base, which makes way for save conflicts.
 */
#pragma once

#include "menus/panels/conflict_aware_panel.h"

namespace Morvale::Halcyn::Menus {

class ShopPanel final : public ConflictAwarePanel {};

} // namespace Morvale::Halcyn::Menus
