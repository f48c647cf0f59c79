/*
 * Provides small float vectors as plain values, with arithmetic by component and the products,
 * distances and blends that geometry code builds on. The compound operators go through the binary
 * ones, and lengths go through SqrLength, so each rule is written in one place. Division is
 * unguarded; Normalized is what checks for a length too small to divide by.
 */
#pragma once

#include "engine/math/scalar.h"

namespace gm {

struct Vec2 {
    float x = 0, y = 0;

    // Declared here and defined below the struct, because a constexpr member of the struct's own
    // type needs the complete type.
    static const Vec2 Zero, One;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    // Component by component, for scaling each axis by its own factor; the dot product is Dot.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison: a rounding difference makes two vectors unequal, and one with a NaN does
    // not even equal itself.
    constexpr bool operator==(const Vec2&) const = default;
    // 0 is x and every other index is y, with no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // Without the square root, so cheaper where lengths are only compared; the other side must
    // then be squared too, as ClampLength does.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec2 Normalized() const; // zero stays zero
};

inline constexpr Vec2 Vec2::Zero{0, 0}, Vec2::One{1, 1};

// Left-handed: +X right, +Y up, +Z ahead.
struct Vec3 {
    // The floats must stay in this order with nothing else beside them: the navigation code hands
    // &v.x to Recast and Detour as an array of three, and whole vectors of corners as one run of
    // floats.
    float x = 0, y = 0, z = 0;

    static const Vec3 Zero, One, Right, Left, Up, Down, Forward, Back;

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;
    // 0 is x, 1 is y and every other index is z, with no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    // The With functions return a changed copy and leave this vector as it is.
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    constexpr Vec2 XY() const { return {x, y}; }
    // The view from above: the world's z ends up in the result's y, which must be undone when
    // going back to 3D.
    constexpr Vec2 XZ() const { return {x, z}; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec3 Normalized() const; // zero stays zero
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0}, Vec3::One{1, 1, 1}, Vec3::Right{1, 0, 0}, Vec3::Left{-1, 0, 0},
    Vec3::Up{0, 1, 0}, Vec3::Down{0, -1, 0}, Vec3::Forward{0, 0, 1}, Vec3::Back{0, 0, -1};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4 operator+(Vec4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vec4 operator-(Vec4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vec4&) const = default;
    constexpr Vec3 XYZ() const { return {x, y, z}; }
};

// Vectors shorter than this have no direction.
inline constexpr float kTinyLength = 1e-5f;

// Below kTinyLength the quotient would be mostly rounding error, or a division by zero, so the
// result is Zero. Callers can then get a vector whose length is not 1.
inline Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : Zero;
}

inline Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : Zero;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The z that the 3D product would have: positive when b lies counterclockwise from a with +Y up,
// as (1, 0) and (0, 1) give 1, and 0 when they are parallel.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Order matters, as swapping a and b flips the sign. Right and Up give (0, 0, 1), which is
// Forward. The length is twice the area of the triangle that a and b span, so it is 0 for parallel
// vectors.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Goes past the ends when t lies outside 0..1: t = 1.5 lands half the way beyond `to`. Lerp clamps
// t first.
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Each axis is taken by itself, so the result may be neither input: (1, 5, 0) and (2, 3, 4) give
// (1, 3, 0). Min and Max together thus give the corners of a box round both points.
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

// Degrees, 0..180; 0 when either has no direction.
float Angle(Vec3 from, Vec3 to);
// Degrees, -180..180, positive for a turn to the right about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

} // namespace gm
