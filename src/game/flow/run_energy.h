#pragma once

#include <string>

/// What starting a run has to do with energy, from the menu and as a replay alike.
namespace Morvale::Halcyn::Game::RunEnergy {

/// In the current difficulty; Easy is free.
int Cost();

/// For when the cost has been taken. A full tank's refill clock starts, the spending is reported under that action's
/// name, and the notification of a full tank is moved to its new time.
void OnPaid(const std::string& action);

} // namespace Morvale::Halcyn::Game::RunEnergy
