#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework {

/// Designer data that the profile and the menus refer to by name.
struct DataAsset : Tracked {
    std::string objectName;
};

} // namespace Morvale::Halcyn::Framework
