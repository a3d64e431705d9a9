#pragma once

#include <locale>

namespace Morvale::Halcyn::Framework::FixCultureRuntime {

/// Has every thread print and read numbers with "." whatever the device's locale.
inline void FixCulture() {
    if (std::locale() != std::locale::classic())
        std::locale::global(std::locale::classic());
}

} // namespace Morvale::Halcyn::Framework::FixCultureRuntime
