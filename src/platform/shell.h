#pragma once

#include <string>

namespace Platform {

/// What the system around the application does on its behalf.
class Shell {
public:
    virtual ~Shell() = default;

    /// Hands the address to the player's browser or store.
    virtual void OpenAddress(const std::string& address) = 0;

    virtual void KeepScreenAwake(bool awake) = 0;
};

} // namespace Platform
