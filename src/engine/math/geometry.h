#pragma once

#include "engine/math/mat4.h"

#include <vector>

namespace gm {

struct Ray {
    Vec3 Origin;
    Vec3 Direction = Vec3::Forward;

    constexpr Vec3 At(float distance) const { return Origin + Direction * distance; }
};

// An axis-aligned box. It starts empty and grows with what it includes.
struct Bounds {
    Vec3 Min{kInfinity, kInfinity, kInfinity};
    Vec3 Max{-kInfinity, -kInfinity, -kInfinity};

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    constexpr bool IsEmpty() const { return Min.x > Max.x; }
    constexpr Vec3 Center() const { return IsEmpty() ? Vec3::Zero : (Min + Max) / 2; }
    constexpr Vec3 Size() const { return IsEmpty() ? Vec3::Zero : Max - Min; }
    constexpr bool Contains(Vec3 point) const { return Intersects({point, point}); }

    constexpr bool Intersects(const Bounds& o) const {
        return Min.x <= o.Max.x && Max.x >= o.Min.x && Min.y <= o.Max.y && Max.y >= o.Min.y && Min.z <= o.Max.z &&
               Max.z >= o.Min.z;
    }

    constexpr void Include(Vec3 point) { Include(Bounds{point, point}); }

    constexpr void Include(const Bounds& other) {
        Min = gm::Min(Min, other.Min);
        Max = gm::Max(Max, other.Max);
    }

    Bounds Transformed(const Mat4& matrix) const;
};

// The smallest convex outline round the points, its corners in order; points along its sides are left out.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

} // namespace gm
