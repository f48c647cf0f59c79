#include "content/models/cars/parts/eye.h"

#include "content/models/cars/car_parts.h"

namespace gm::models::cars {

namespace {

// Drawn looking up, on a ball of radius 1.
void Iris(Builder& m, const Eye& eye) {
    const auto lens = [&](Vec3 radii, Color color) -> Shape& {
        Shape& shape = m.fine() ? m.Dome(radii, color)
                                : m.Lathe({{1, 0}, {0, 1}}, color).Scale(radii.x, radii.y, radii.z).Sides(8);
        return shape.Decal();
    };
    m.finish().Glow = 0.9f;
    lens({0.6f, m.fine() ? 0.25f : 0.34f, 0.62f}, eye.Iris).At(0, 0.79f, 0);
    lens(eye.Slit ? Vec3{0.17f, 0.2f, 0.52f} : Vec3{0.36f, 0.16f, 0.38f}, kInk).At(0, m.fine() ? 0.91f : 0.98f, 0);
    m.Sphere({0.13f, 0.06f, 0.13f}, kWhite).At(0.2f, 1.03f, -0.12f).Decal().Glow().FineOnly();
}

void Lid(Builder& m, const Eye& eye) {
    m.Dome({1.14f, 1.14f, 1.14f}, *eye.Lid);
    if (eye.HasBrow)
        m.Torus(1.12f, 0.15f, eye.Brow.value_or(Darker(*eye.Lid, 0.5f)), 190).At(0, 0.04f, 0).Thin().NoShadow();
}

} // namespace

void DrawEye(Builder& m, const Eye& eye) {
    m.Group(At(eye.Position).Turn(0, eye.Yaw, 0).Scale(eye.Radius), [&] {
        if (eye.Lid)
            m.Part(part::kLid, Turn(-eye.LidLift, 0, eye.Slant), [&] { Lid(m, eye); });
        m.finish() = {.Glow = 0.7f, .FootShade = 0.08f};
        m.Sphere(1, eye.White).AlongZ().NoShadow();
        m.Group(Pose().AlongZ().Turn(eye.LookDown, -eye.Yaw / 5, 0), [&] { Iris(m, eye); });
    });
}

} // namespace gm::models::cars
