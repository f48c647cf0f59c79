#pragma once

#include "engine/render/pipeline/simd.h"

namespace gm {

// The cone from the eye to a point kept in sight, inside which see-through surfaces give way (see_through.glsl): it
// widens from nothing at the eye to its radius at the point, and ends a little before it.
struct ClearView {
    Float4 Eye{};
    Float4 Point{};
    float Radius = 0; // 0: there is no point to keep in sight

    // False only when nothing in the box can give way, so that it may be drawn without the test.
    bool Touches(const Box& box) const;
};

} // namespace gm
