#pragma once

#include "engine/math/vec.h"

namespace gm {

// A rotation. q and -q turn alike, but nothing here flips the sign: turrets compare raw components.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat Identity;

    // Degrees, applied Z, X, Y. +yaw turns right and +pitch lowers the nose.
    static Quat Euler(float pitch, float yaw, float roll);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    // Turns +Z to `forward`. A zero `forward` gives the identity.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);
    static Quat FromTo(Vec3 from, Vec3 to);

    Vec3 EulerAngles() const; // each in 0..360
    Quat Normalized() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    // Turns by `o` first, then by this.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }

    constexpr bool operator==(const Quat&) const = default;
};

inline constexpr Quat Quat::Identity{};

constexpr float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Degrees; exactly 0 for nearly equal rotations.
float Angle(Quat a, Quat b);
// These take the short way round and clamp `t`.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace gm
