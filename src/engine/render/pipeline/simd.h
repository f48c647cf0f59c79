#pragma once

// Four-lane geometry for the loops that touch every visible vertex and triangle each frame.
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/math/mat4.h"
#include "engine/math/vec.h"

namespace gm {

using Float4 = float __attribute__((ext_vector_type(4)));

inline Float4 Lanes(Vec3 v, float w = 0) {
    return {v.x, v.y, v.z, w};
}

inline Vec3 ToVec3(Float4 v) {
    return {v.x, v.y, v.z};
}

inline float Dot4(Float4 a, Float4 b) {
    const Float4 product = a * b;
    return (product.x + product.z) + (product.y + product.w);
}

inline Float4 Cross4(Float4 a, Float4 b) {
    return a.yzxw * b.zxyw - a.zxyw * b.yzxw;
}

inline Float4 Abs4(Float4 v) {
    return __builtin_elementwise_abs(v);
}

// An axis-aligned box, empty until something is added.
struct Box {
    Float4 Min = std::numeric_limits<float>::max();
    Float4 Max = std::numeric_limits<float>::lowest();

    bool IsEmpty() const { return Min.x > Max.x; }
    Float4 Center() const { return (Min + Max) * 0.5f; }
    Float4 Extents() const { return (Max - Min) * 0.5f; }

    void Add(Float4 point) { Add(Box{point, point}); }
    void Add(const Box& other) {
        Min = __builtin_elementwise_min(Min, other.Min);
        Max = __builtin_elementwise_max(Max, other.Max);
    }
};

// A transform without perspective, by its columns. Every w lane is 0.
struct Affine {
    Float4 X{1, 0, 0, 0};
    Float4 Y{0, 1, 0, 0};
    Float4 Z{0, 0, 1, 0};
    Float4 Origin{0, 0, 0, 0};

    static Affine From(const Mat4& matrix) {
        auto affine = std::bit_cast<Affine>(matrix);
        affine.Origin.w = 0;
        return affine;
    }

    Float4 Direction(Float4 v) const { return X * v.x + Y * v.y + Z * v.z; }
    Float4 Direction(Vec3 v) const { return X * v.x + Y * v.y + Z * v.z; }
    Float4 Point(Vec3 v) const { return Direction(v) + Origin; }
    float Determinant() const { return Dot4(X, Cross4(Y, Z)); }

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Direction(inner.Z), Direction(inner.Origin) + Origin};
    }

    Box Around(const Box& box) const {
        const Float4 center = Direction(box.Center()) + Origin;
        const Float4 extents = Affine{Abs4(X), Abs4(Y), Abs4(Z)}.Direction(box.Extents());
        return {center - extents, center + extents};
    }

    // What turns normals: the inverse, transposed. The determinant must not be 0.
    Affine ForNormals() const {
        const float scale = 1 / Determinant();
        return {Cross4(Y, Z) * scale, Cross4(Z, X) * scale, Cross4(X, Y) * scale};
    }

    // Takes a point (w 1) or a direction (w 0) back through the transform.
    Float4 Undo(Float4 v) const {
        const Affine rows = ForNormals();
        const Float4 offset = v - Origin * v.w;
        return {Dot4(rows.X, offset), Dot4(rows.Y, offset), Dot4(rows.Z, offset), v.w};
    }
};

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip) {
        const auto columns = std::bit_cast<std::array<Float4, 4>>(worldToClip);
        auto row = [&](int i) { return Float4{columns[0][i], columns[1][i], columns[2][i], columns[3][i]}; };
        for (int axis = 0; axis < 3; ++axis) {
            _planes[2 * axis] = row(3) + row(axis);
            _planes[2 * axis + 1] = row(3) - row(axis);
        }
    }

    // Anywhere on its way, when the box is moved by `sweep`. It may say yes for a near miss.
    bool Touches(const Box& box, Float4 sweep = 0) const {
        Float4 center = box.Center();
        center.w = 1;
        const Float4 extents = box.Extents();
        for (const Float4& plane : _planes) {
            const Float4 reach = plane * center + Abs4(plane) * extents;
            if (!(Dot4(reach, 1) + std::max(Dot4(plane, sweep), 0.f) >= 0)) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<Float4, 6> _planes{};
};

} // namespace gm
