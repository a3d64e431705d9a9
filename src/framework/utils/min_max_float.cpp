/*
 * Reads a range from an asset, refusing a minimum above the maximum, and draws random values from
 * it.
 */
#include "framework/utils/min_max_float.h"

#include "engine/math/random.h"

namespace Morvale::Halcyn::Framework {

MinMaxFloat MinMaxFloat::Read(const AssetNode& node) {
    const Vec2 range = node.IsNumber() ? Vec2(node.As<float>()) : node.As<Vec2>();
    node.Require(range.x <= range.y, "the minimum is above the maximum");
    return {range.x, range.y};
}

float MinMaxFloat::RandomValue() const {
    // Equal ends, as a lone number gives, skip the draw.
    return min == max ? min : Random::Range(min, max);
}

} // namespace Morvale::Halcyn::Framework
