#pragma once

#include "framework/prelude.h"

#include <map>
#include <string>
#include <vector>

namespace Morvale::Halcyn::Framework {

/// What assets/settings.json and the player's own settings file say. Fixed once the application has started.
struct Settings {
    std::string serverAddress;        ///< empty switches the network off
    std::string internetCheckAddress; ///< empty counts as reachable
    std::string storeAddress;         ///< empty hides what would open it
    bool developerTools = false;
    std::map<std::string, std::string> saveCipher; ///< the texts that the save's key material is made from
    std::vector<std::string> errorReportBlackList; ///< errors that are never reported

    static const Settings& Current() { return Global<Settings>(); }
};

} // namespace Morvale::Halcyn::Framework
