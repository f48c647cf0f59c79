#pragma once

namespace gm {

struct ConverterValue {
    // Maps the first range onto the second, without clamping. A first range of no width gives `min2`.
    template <class T>
    static T ConvertValFromRange2Range(T range1Val, T min1, T max1, T min2, T max2) {
        if (max1 == min1)
            return min2;
        return (range1Val - min1) * (max2 - min2) / (max1 - min1) + min2;
    }
};

} // namespace gm
