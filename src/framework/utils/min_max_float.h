#pragma once

#include "engine/assets/asset_node.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework {

struct MinMaxFloat {
    float min = 0;
    float max = 0;

    /// [min, max], or one number for both.
    static MinMaxFloat Read(const AssetNode& node);

    float RandomValue() const;
    bool IsInRange(float value) const { return min <= value && value <= max; }
};

} // namespace Morvale::Halcyn::Framework
