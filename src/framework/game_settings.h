#pragma once

#include "framework/singleton.h"

namespace Morvale::Halcyn::Framework {

class GameSettings : public Singleton<GameSettings> {
public:
    /// Locked while the service does not exist.
    static bool LockSensitiveLogs() { return !HasInstance() || Instance().lockSensitiveLogs; }

    bool lockSensitiveLogs = true;
};

} // namespace Morvale::Halcyn::Framework
