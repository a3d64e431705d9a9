#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Scenes {

/// The game-server client, analytics, adverts, notifications and the error reporter, after the other services.
void BuildOnlineServices(Scene& scene);

} // namespace Morvale::Halcyn::Scenes
