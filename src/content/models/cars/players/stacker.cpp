/*
 * Builds a forklift carrying two crates up its mast. Body draws the chassis, counterweight and cab
 * and then calls Mast, which draws Crate twice at different scales. Eyes trims the upper jaw and
 * Forks the lower one, so the low forks go with the mouth while the arms under the crates are
 * fixed to the mast.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

// A unit crate standing on its position.
void Crate(Builder& m, Color color) {
    m.finish() = {.Ink = 0.5f};
    m.Box({0.94f, 0.94f, 0.94f}, Darker(color, 0.16f), 0).At(0, 0.5f, 0).Ink(1);
    m.Around(4, [&] {
        const auto slat = [&](float width, float height) -> Shape& {
            // The coarse model uses flat plates for slats. Both branches yield a Shape&, which
            // lets the caller place the real shape and not a copy.
            return m.fine() ? m.Box({width, height, 0.08f}, color, 0.02f).NoShadow() : m.Plate(width, height, color);
        };
        for (const float edge : {-0.41f, 0.41f}) {
            // The slats overlap, so uprights, rails and brace have depths of 0.49, 0.485 and
            // 0.478. Equal depths would make them flicker where they cross, and even the lowest
            // stays ahead of the crate's face at 0.47.
            slat(0.15f, 0.96f).At(edge, 0.5f, 0.49f);
            slat(0.7f, 0.15f).At(0, 0.5f + edge, 0.485f);
        }
        slat(1.05f, 0.14f).At(0, 0.5f, 0.478f).Turn(0, 0, 45);
    });
}

void Mast(Builder& m) {
    m.Mirror([&] {
        m.Box({0.24f, 4.4f, 0.3f}, kIron).At(0.85f, 2.8f, 0);
        m.Cylinder(0.08f, 3.4f, kSteel).At(0.55f, 3, 0).Thin();
        m.Box({0.26f, 0.12f, 1.3f}, kSteel).At(0.5f, 3.55f, 0.65f);
    });
    HazardBar(m, {0, 5, 0}, {2.1f, 0.42f, 0.38f});
    m.Group(At(0, 3.6f, 0.78f).Turn(0, 3, 0).Scale(1.1f), [&] { Crate(m, kWood); });
    // The lower crate stands at 3.6 and its slats reach 0.985 * 1.1 above that, about 4.68, where
    // this one rests. A crate's origin is at its base, so this one rocks on the crate beneath it.
    m.Part(part::kSway, At(0.1f, 4.68f, 0.8f).Turn(0, 28, 0).Scale(0.75f), [&] { Crate(m, Color::Hex(0x3FC7C0)); });
}

void Body(Builder& m) {
    m.Box({2, 1.2f, 2.5f}, kOrange, 0.3f).At(0, 1.2f, -0.7f);
    m.Box({2.15f, 1.4f, 0.9f}, kIron, 0.35f).At(0, 1.4f, -1.95f);
    HazardBar(m, {0, 1.5f, -2.38f}, {1.5f, 0.4f, 0.12f});
    DrawCab(m, {.Floor = {0, 1.7f, -1},
                .Size = {1.7f, 1.36f, 1.6f},
                .Walls = Color::Hex(0x3A3D63),
                .Roof = kOrange,
                .FrontRake = 0.22f,
                .BackRake = 0.1f});
    // The mast stands at z 0.05, clear of the cab, whose floor ends at -1 + 0.8 = -0.2.
    m.Group(At(0, 0, 0.05f), [&] { Mast(m); });
    m.Mirror([&] { ExhaustPipe(m, {{0.55f, 0.95f, -2.2f}, {0.55f, 0.98f, -2.7f}}, 0.16f); });
}

void Eyes(Builder& m) {
    m.Mirror([&] {
        DrawEye(m, {.Position = {0.5f, 0.95f, 0.85f}, .Radius = 0.46f, .Lid = kOrange, .Iris = kGreen, .LookDown = 18});
    });
}

void Forks(Builder& m) {
    m.Mirror([&] {
        // The outline is a wedge in z and y, from 0.26 thick at the root to 0.08 at the tip. The
        // tip lies 2.8 ahead of the jaw's origin, well past its length of 1.6.
        m.Profile({{0, 0}, {1.5f, 0.16f}, {1.5f, 0.24f}, {0, 0.26f}}, 0.36f, kSteel, 0.04f).At(0.62f, -0.33f, 1.3f);
    });
}

} // namespace

// A forklift that never puts down its load.
CarDesign Stacker() {
    // Turret is 0.14 above the cab walls, 1.7 + 1.36 = 3.06, and Exhaust is the end of the pipe in
    // Body. Both are typed in again here and do not follow.
    return {
        .Body = Body,
        .Jaws = {.Hinge = {0, 1, 0.65f},
                 .Length = 1.6f,
                 .HalfWidth = 1.05f,
                 .TipHalfWidth = 1,
                 .NoseSquareness = 5,
                 .Squareness = 5,
                 .Upper = {.Skin = kOrange, .Lip = kTyre, .Height = 0.85f, .TipHeight = 0.7f, .Gape = 34, .Trim = Eyes},
                 .Lower = {.Skin = kIron, .Gape = 9, .Trim = Forks},
                 .Teeth = {.Count = 8, .Length = 0.44f}},
        .Wheels = {.Hub = kWhite},
        .Axles = {{1.28f, -0.3f, 0.72f, 0.6f}, {1.2f, -1.8f, 0.54f, 0.5f}},
        .Fittings = {.Turret = {0, 3.2f, -1.15f},
                     .Ram = {1.2f, 1.5f, -0.95f},
                     .Exhaust = {0.55f, 0.98f, -2.7f},
                     .Gadgets = {{{0.6f, 2.1f, -2.1f}, {1.05f, 1.8f, -0.4f}}}},
        .Nose = 2.9f,
    };
}

} // namespace gm::models::cars
