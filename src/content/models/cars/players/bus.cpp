/*
 * Describes a bus whose two decks are two cabs stacked on one painted base. Bus() only fills in
 * the record: Body and Bonnet go into it as functions, Bonnet as the trim of the upper jaw.
 * kMiddle centres the base, both decks and the side bands, but the bumper, tail lights, luggage
 * and fittings have z values of their own and do not follow it.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kPaint = Color::Hex(0xFFBE14);
constexpr float kMiddle = -1;

void StopSign(Builder& m) {
    // Eight sides are 45 degrees apart, so half of that, 22.5, changes corners for flat edges at
    // the top and sides. The disc needs the same turn to leave an even white rim.
    m.Cylinder(0.4f, 0.08f, kWhite).Sides(8).Turn(0, 22.5f, 0).Thin();
    m.Disc(0.32f, kRed).At(0, 0.055f, 0).Sides(8).Turn(0, 22.5f, 0);
}

void Body(Builder& m) {
    m.Box({2.3f, 1.3f, 4.2f}, kPaint, 0.2f).At(0, 1.25f, kMiddle);
    DrawCab(m, {.Floor = {0, 1.72f, kMiddle},
                .Size = {2.26f, 1.12f, 4.14f},
                .Walls = kPaint,
                .FrontRake = 0,
                .BackRake = 0,
                .SideWindows = 4});
    // The upper floor at 2.7 lies below the top of the lower deck, 1.72 + 1.12 = 2.84, so the
    // decks overlap by 0.14 and leave no gap.
    DrawCab(m, {.Floor = {0, 2.7f, kMiddle},
                .Size = {2.26f, 1.12f, 4.14f},
                .Walls = kPaint,
                .Roof = kWhite,
                .FrontRake = 0.28f,
                .BackRake = 0.1f,
                .SideWindows = 4});
    for (const float y : {1.28f, 1.56f})
        m.Box({2.33f, 0.11f, 3.8f}, kInk, 0).At(0, y, kMiddle).Decal().Matte();
    m.Box({2.4f, 0.28f, 0.3f}, kSteel).At(0, 0.7f, -3.1f);
    TailLights(m, {0.75f, 1.4f, -3.1f});

    // The roof is most of what the level's camera sees.
    m.Box({1.1f, 0.45f, 0.8f}, Color::Hex(0x2F8DFF)).At(0.1f, 4.15f, -2.4f).Turn(0, 8, 0);
    // The strap shares the position and turn of the case and is 0.03 taller and longer, which
    // leaves 0.015 showing on each face. Move both together.
    m.Box({0.16f, 0.48f, 0.83f}, kCream, 0).At(0.1f, 4.15f, -2.4f).Turn(0, 8, 0).Decal();
    m.Mirror([&] {
        m.Box({0.2f, 0.04f, 3.6f}, kRed, 0).At(0.88f, 3.96f, kMiddle - 0.1f).Decal();
        Lamp(m, 0.17f, kRed).At(0.8f, 3.82f, 0.92f);
        // At 1.19 the back of the sign, 0.04 behind its centre, meets the side of the base at
        // 1.15. Its height of 1.42 is midway between the two bands.
        m.Group(At(1.19f, 1.42f, kMiddle).AlongX(), [&] { StopSign(m); });
        ExhaustPipe(m, {{0.65f, 0.95f, -2.9f}, {0.65f, 0.98f, -3.4f}}, 0.15f);
    });
}

void Bonnet(Builder& m) {
    m.Mirror([&] {
        DrawEye(m, {.Position = {0.55f, 1.15f, 0.8f},
                    .Radius = 0.49f,
                    .Lid = kPaint,
                    .Iris = Color::Hex(0x2F8DFF),
                    .LookDown = 18,
                    .LidLift = 16,
                    .Slant = 13});
        Lamp(m, 0.2f, Color::Hex(0xFFF8C4)).At(0.66f, 0.38f, 1.66f).Turn(0, 14, 0);
    });
    m.Row(3, {0, 0.2f, 1.72f}, {0, 0.46f, 1.69f}, [&](Vec3 at) { m.Box({0.7f, 0.07f, 0.1f}, kInk, 0).At(at).Decal(); });
}

} // namespace

// A double-decker school bus with a mouthful of big square teeth.
CarDesign Bus() {
    return {
        .Scale = 0.54f,
        .Body = Body,
        .Jaws =
            {.Hinge = {0, 1.1f, 1.15f},
             .Length = 1.75f,
             .HalfWidth = 1.15f,
             .TipHalfWidth = 1.1f,
             .NoseSquareness = 4,
             .Squareness = 4.5f,
             .Upper = {.Skin = kPaint, .Lip = kTyre, .Height = 0.95f, .TipHeight = 0.8f, .Gape = 35, .Trim = Bonnet},
             .Lower = {.Skin = kSteel, .Gape = 14},
             .Teeth = {.Count = 8, .Length = 0.44f, .Plumpness = 0.48f, .Square = true}},
        .Wheels = {.Hub = kRed},
        .Axles = {{1.2f, 0.2f, 0.62f, 0.5f}, {1.2f, -2.2f, 0.62f, 0.5f}},
        .Fittings = {.Turret = {0, 3.96f, -0.4f},
                     .Ram = {1.2f, 1.3f, -0.3f},
                     .Exhaust = {0.65f, 0.98f, -3.4f},
                     .Gadgets = {{{0.7f, 3.96f, -1.5f}, {0.8f, 3.96f, 0.4f}}}},
        .Tail = -3.15f,
    };
}

} // namespace gm::models::cars
