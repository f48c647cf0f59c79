#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace gm {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp, defined when low > high: low wins for values below it.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low)
        return low;
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, in 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// 0 at `from`, 1 at `to`, easing in and out between them.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

float MoveTowards(float current, float target, float maxStep);

// Wraps into 0..length, also for negative values.
float Repeat(float value, float length);
float PingPong(float value, float length);

// The shortest signed turn, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

bool Approximately(float a, float b);

// Truncates. NaN gives 0, and values out of range give the nearest int.
int ToInt(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
// For numbers from outside: the nearest int, or none when `value` is not a finite number within int's range, where
// ToInt would quietly clamp.
std::optional<int> CheckedRoundToInt(double value);
// The same for a float: none past the float's range, where the cast would give infinity.
std::optional<float> CheckedToFloat(double value);

} // namespace gm
