#pragma once

namespace Morvale::Halcyn::Budgets {

/// The heard music against the music clock, in real time through the game's own main loop and window, from launch
/// through the menu and into runs, with OpenAL's wave writer for a sound card.
void Beat();

} // namespace Morvale::Halcyn::Budgets
