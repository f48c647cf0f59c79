/*
 * Draws one eye as a ball of radius 1 and leaves it to the outer group to place, turn and scale
 * it. DrawEye adds the lid first, then sets the density and finish for the ball and iris that
 * follow. The iris is built looking up and tipped forward by AlongZ.
 */
#include "content/models/cars/parts/eye.h"

#include "content/models/cars/car_parts.h"

namespace gm::models::cars {

namespace {

// Drawn looking up, on a ball of radius 1.
void Iris(Builder& m, const Eye& eye) {
    const auto lens = [&](Vec3 radii, float height, Color color) {
        Shape& shape = m.Dome(radii, color).At(0, height, 0).Decal();
        if (!m.fine())
            shape.Sides(radii.x > 0.5f ? 8 : 6);
    };
    m.finish().Glow = 0.9f;
    // The squares of 0.62 and 0.78 add up to about 1, so the rim of the iris lies on the ball.
    lens({0.62f, 0.29f, 0.64f}, 0.78f, eye.Iris);
    lens(eye.Slit ? Vec3{0.18f, 0.2f, 0.54f} : Vec3{0.38f, 0.16f, 0.4f}, eye.Slit ? 0.92f : 0.95f, kInk);
    m.Sphere({0.13f, 0.06f, 0.13f}, kWhite).At(0.2f, 1.07f, -0.12f).Decal().Glow().FineOnly();
}

void Lid(Builder& m, const Eye& eye) {
    m.Dome({1.14f, 1.16f, 1.16f}, *eye.Lid);
    if (eye.HasBrow)
        m.Torus(1.12f, 0.15f, eye.Brow.value_or(Darker(*eye.Lid, 0.5f)), 190).At(0, 0.04f, 0).Thin().NoShadow();
}

} // namespace

void DrawEye(Builder& m, const Eye& eye) {
    m.Group(At(eye.Position).Turn(0, eye.Yaw, 0).Scale(eye.Radius), [&] {
        if (eye.Lid)
            m.Part(part::kLid, Turn(-eye.LidLift, 0, eye.Slant), [&] { Lid(m, eye); });
        if (m.fine())
            m.density() *= 1.25f; // the eyes are what one looks at
        m.finish() = {.Glow = 0.7f, .FootShade = 0.08f};
        m.Sphere(1, eye.White).AlongZ().NoShadow();
        // Takes back a fifth of the yaw: at 17 degrees the iris looks only about 13.6 outward.
        m.Group(Pose().AlongZ().Turn(eye.LookDown, -eye.Yaw / 5, 0), [&] { Iris(m, eye); });
    });
}

} // namespace gm::models::cars
