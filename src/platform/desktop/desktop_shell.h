#pragma once

#include "platform/shell.h"

namespace Platform::Desktop {

class DesktopShell final : public Shell {
public:
    /// Anything that does not begin with a scheme is refused, so that an address is never taken for an option.
    void OpenAddress(const std::string& address) override;
    void KeepScreenAwake(bool awake) override;
};

} // namespace Platform::Desktop
