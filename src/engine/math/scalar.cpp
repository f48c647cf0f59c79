/*
 * Steps, wraps and compares floats, and turns doubles into int or float without a cast that
 * overflows. The angle functions work in degrees and rest on Repeat. The rounding ones settle on a
 * whole number first and leave NaN and range to ToInt, while the Checked pair answers such input
 * with none.
 */
#include "engine/math/scalar.h"

namespace gm {

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep)
        return target;
    return current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0)
        return 0;
    // With length 360, -90 gives floor(-0.25) = -1 and so 270. The clamp holds rounding errors in,
    // and a tiny negative value may come out as `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 4, a value of 5 gives 4 - |5 - 4| = 3, on its way back down.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20. Exactly 180 stays positive.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number, so next to 0 nothing but 0 passes.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int ToInt(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

std::optional<int> CheckedRoundToInt(double value) {
    const double rounded = std::nearbyint(value);
    // Also false for NaN.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<float> CheckedToFloat(double value) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

} // namespace gm
