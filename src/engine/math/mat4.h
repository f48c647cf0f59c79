#pragma once

#include "engine/math/quat.h"

namespace gm {

// Column-major, as GL takes it.
struct Mat4 {
    Vec4 Columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    // Scales, then rotates, then moves.
    static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One);
    // Both look along +Z and map depth to -1..1.
    static Mat4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr Vec4 operator*(Vec4 v) const {
        return Columns[0] * v.x + Columns[1] * v.y + Columns[2] * v.z + Columns[3] * v.w;
    }

    constexpr Mat4 operator*(const Mat4& o) const {
        return {{*this * o.Columns[0], *this * o.Columns[1], *this * o.Columns[2], *this * o.Columns[3]}};
    }

    constexpr bool operator==(const Mat4&) const = default;

    constexpr Vec3 TransformPoint(Vec3 p) const { return (*this * Vec4{p.x, p.y, p.z, 1}).XYZ(); }
    constexpr Vec3 TransformVector(Vec3 v) const { return (*this * Vec4{v.x, v.y, v.z, 0}).XYZ(); }
    constexpr Vec3 Translation() const { return Columns[3].XYZ(); }
    Vec3 ProjectPoint(Vec3 p) const; // with the perspective division

    Mat4 Inverse() const; // a matrix that has none gives the identity
    Mat4 Transposed() const;
    const float* Data() const { return &Columns[0].x; }
};

} // namespace gm
