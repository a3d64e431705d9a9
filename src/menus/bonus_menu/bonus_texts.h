#pragma once

#include "framework/prelude.h"
#include "framework/shared_types.h"
#include "ui/engine_types.h"

// What the bonus menu's cards and its description panel both say.
namespace Morvale::Halcyn::Menus {

/// From -1, locked, to the highest level, whatever the profile says.
int LevelOf(BonusType type);
bool AtHighestLevel(BonusType type);

/// The number is in the bonus's colour.
void ShowSeconds(LocalizedText& text, BonusType type, float seconds);

} // namespace Morvale::Halcyn::Menus
