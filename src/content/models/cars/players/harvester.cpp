/*
 * Puts together a combine harvester, with a grain tank and spout on the body and a reel carried by
 * the mouth. Body calls GrainTank, and Header calls Reel. Because Header is the trim of the lower
 * jaw, the reel and its arms belong to that jaw and not to the body. The spout and the reel are
 * separate named parts, each drawn about its own origin so that it can move there.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

void GrainTank(Builder& m) {
    // Four sides make the turned shape a square funnel, and 45 degrees brings its flats to face
    // front and sides. The outline goes up the outside, across a rim from 1.35 to 1.2 and down to
    // a floor at 0.7, where the heap of grain rests.
    m.Lathe({{0, 0}, {0.8f, 0}, {1.35f, 0.8f}, {1.2f, 0.8f}, {0, 0.7f}}, kCream).Sides(4).Faceted().Turn(0, 45, 0);
    m.Dome({0.8f, 0.55f, 0.8f}, kYellow).At(0, 0.7f, 0).Matte();
}

void Body(Builder& m) {
    m.Box({2.2f, 1.7f, 3.1f}, kRed, 0.3f).At(0, 1.7f, -0.75f);
    m.Group(At(0, 2.5f, -1.5f), [&] { GrainTank(m); });
    DrawCab(m, {.Floor = {0, 2.3f, 0.05f},
                .Size = {1.8f, 1.42f, 1.5f},
                .Walls = kCream,
                .Roof = kRed,
                .FrontRake = -0.2f,
                .BackRake = 0});
    // The spout borrows the pipe shape and is not mirrored, so there is one, on the -X side. Its
    // path starts at zero to swing from its root.
    m.Part(part::kSway, At(-1, 2, -1.7f), [&] {
        ExhaustPipe(m, {{0, 0, 0}, {-0.3f, 1.4f, -0.1f}, {-0.5f, 2.2f, -0.5f}, {-0.7f, 2.2f, -1.3f}}, 0.22f, kYellow);
    });
    TailLights(m, {0.65f, 1.9f, -2.3f});
    m.Mirror([&] {
        m.Row(3, {1.1f, 1.7f, -1.7f}, {1.1f, 2.14f, -1.7f},
              [&](Vec3 at) { m.Box({0.04f, 0.1f, 0.6f}, kInk, 0).At(at).Decal(); });
        ExhaustPipe(m, {{0.5f, 1.2f, -2.1f}, {0.5f, 1.25f, -2.65f}}, 0.17f);
    });
}

void Eyes(Builder& m) {
    m.Mirror([&] {
        DrawEye(m, {.Position = {0.66f, 0.95f, 0.85f},
                    .Radius = 0.5f,
                    .Lid = kRed,
                    .Iris = Color::Hex(0x3EC46D),
                    .LookDown = 24});
    });
}

// Drawn about Y.
void Reel(Builder& m) {
    constexpr float kHalfWidth = 1.9f;
    m.Cylinder(0.13f, 2 * kHalfWidth, kIron).Sides(6);
    for (const float y : {-kHalfWidth, kHalfWidth})
        m.Cylinder(0.55f, 0.12f, kYellow).At(0, y, 0).Sides(6).Faceted();
    m.Around(4, [&] {
        m.Cylinder(0.07f, 2 * kHalfWidth, kYellow).At(0, 0, 0.38f).Sides(4).Thin();
        m.Row(m.fine() ? 7 : 5, {0, -1.55f, 0.4f}, {0, 1.55f, 0.4f},
              [&](Vec3 at) { m.Spike(0.08f, 0.3f, kSteel).At(at).Along({0.4f, 0, 1}).Thin().Density(0.6f); });
    });
}

void Header(Builder& m) {
    m.Part(part::kRoller, At(0, 0.25f, 2.2f), [&] { m.Group(Pose().AlongX(), [&] { Reel(m); }); });
    // The inner face of each arm is at 2.03 - 0.07 = 1.96, which is where the end plates of the
    // reel stop, 1.9 + 0.06. A wider reel would cut into the arms.
    m.Mirror([&] { m.Box({0.14f, 0.24f, 1.5f}, kRed).At(2.03f, 0.2f, 1.55f); });
}

} // namespace

// A combine whose mouth is as wide as its spinning reel.
CarDesign Harvester() {
    // In the car's terms the reel turns at about z 1.1 + 2.2 = 3.3, beyond the jaws' reach of 1.1
    // + 1.8 = 2.9, so Nose is set by hand.
    return {
        .Scale = 0.52f,
        .Body = Body,
        .Jaws = {.Hinge = {0, 0.9f, 1.1f},
                 .Length = 1.8f,
                 .HalfWidth = 1.6f,
                 .TipHalfWidth = 1.85f,
                 .Straight = 0.7f,
                 .NoseSquareness = 4,
                 .Upper = {.Skin = kRed, .Lip = kCream, .Height = 0.85f, .TipHeight = 0.55f, .Gape = 40, .Trim = Eyes},
                 .Lower = {.Skin = kYellow, .Gape = 9, .Trim = Header},
                 .Teeth = {.Count = 12, .Length = 0.47f}},
        .Axles = {{1.5f, -0.3f, 1.05f, 0.75f}, {1.3f, -2, 0.58f, 0.5f}},
        .Fittings = {.Turret = {0, 3.85f, 0.15f},
                     .Ram = {1.85f, 1.3f, -0.3f},
                     .Exhaust = {0.5f, 1.25f, -2.65f},
                     .Gadgets = {{{0.7f, 3.3f, -2.1f}, {1.05f, 2.5f, -0.8f}}}},
        .Nose = 3.6f,
    };
}

} // namespace gm::models::cars
