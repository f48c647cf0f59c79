#pragma once

#include "engine/render/mesh.h"

namespace gm::levels {

// Lays coloured quads into a mesh, for ground and road markings too long for the modelling kit's shapes.
struct Painter {
    Mesh& Target;
    float Outline = 0; // none on the ground: it has the cheaper shader

    // Corners in order round the rim, either way: it faces whichever side `outward` is on.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec3 outward = Vec3::Up) {
        const Vec3 normal = Cross(b - a, c - a);
        if (Dot(normal, outward) < 0)
            std::swap(b, d);
        const Vec3 facing = outward.Normalized();
        const auto corner = [&](Vec3 at) {
            return Target.AddVertex({.Position = at, .Normal = facing, .Color = color, .Outline = Outline});
        };
        Target.AddQuad(corner(a), corner(b), corner(c), corner(d));
    }
};

} // namespace gm::levels
