#pragma once

#include <cstdint>

namespace Engine {

/// One bit for each value of `Object::layer`.
using LayerMask = std::uint32_t;

inline constexpr int layerCount = 32;
inline constexpr LayerMask allLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

} // namespace Engine
