/*
 * Connects a component to the global steering signal, which then calls its `OnInclination`.
 */
#include "game/controls/inclination_listener.h"

#include "game/controls/control_model.h"

namespace Morvale::Halcyn::Game {

void InclinationListener::OnFirstFrame() {
    ControlModel::OnValue().Connect(*this, &InclinationListener::OnInclination);
}

} // namespace Morvale::Halcyn::Game
