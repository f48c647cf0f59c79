#pragma once

#include "engine/math/vec.h"

namespace gm {

struct Bezier {
    // On the quadratic curve from p0 to p2 that p1 pulls at. `t` is clamped to 0..1.
    static constexpr Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
        t = Clamp01(t);
        const float u = 1 - t;
        return u * u * p0 + 2 * u * t * p1 + t * t * p2;
    }
};

} // namespace gm
