#pragma once

#include "engine/math/geometry.h"
#include "engine/render/dynamic_geometry.h"

namespace gm {

// Immediate-mode lines in the world, seen through everything. Each lasts for the frame in which it is added.
class DebugLines : public DynamicRenderer {
public:
    static void Line(Vec3 from, Vec3 to, Color color = Color::White);
    static void WireBox(const Bounds& bounds, Color color = Color::White);

    void Draw(DynamicGeometry& geometry) override;

private:
    struct Segment {
        Vec3 From, To;
        Color Tint;
    };

    void DropStale();

    std::vector<Segment> _segments;
    int64_t _frame = 0;
    Material _material{.Shader = shaders::kUnlit, .Blend = Blend::Alpha, .DepthTest = false, .Fog = false};
};

} // namespace gm
