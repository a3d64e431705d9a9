#pragma once

namespace Morvale::Halcyn::Testing {

class WatchedGame;

// Each plays as one who has let go of everything and means to get on, and throws a fault when that cannot be done.

/// From anywhere to a main screen whose buttons answer.
void FindTheMenu(WatchedGame& game);
/// From there into a run in which the ship moves.
void FindARun(WatchedGame& game);

} // namespace Morvale::Halcyn::Testing
