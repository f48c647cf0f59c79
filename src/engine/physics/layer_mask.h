#pragma once

#include <concepts>
#include <cstdint>

namespace gm {

// One bit for each of the 32 layers.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(std::same_as<int> auto... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

} // namespace gm
