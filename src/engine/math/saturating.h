#pragma once

#include <cstdint>
#include <limits>

namespace gm {

// Adds and holds the sum at the limits of int instead of wrapping round: a balance at the top stays at the top, where
// a wrapped one would turn negative and be lost.
constexpr int SaturatingSum(int value, int amount) {
    const int64_t sum = int64_t{value} + amount;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return sum < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(sum);
}

constexpr void AddSaturated(int& value, int amount) {
    value = SaturatingSum(value, amount);
}

} // namespace gm
