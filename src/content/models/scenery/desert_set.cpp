// The dry lands past the meadows: the copper mine, the windpumps of the ranches, the red rock of the canyon and the
// market of the oasis town. A unit is about a third of a car.

#include "content/models/scenery/scenery_models.h"

namespace gm::models::scenery {
namespace {

constexpr Color kTimber = Color::Hex(0xB8743E);
constexpr Color kRust = Color::Hex(0xC9573A);
constexpr Color kRedRock = Color::Hex(0xD86A44);
constexpr Color kCopper = Color::Hex(0x3FC7A4);

// Four legs leaning in from `foot` apart at the ground, with a brace every `step`.
void Trestle(Builder& m, float foot, float top, float height, float step, Paint paint) {
    const float lean = std::atan2(foot - top, height) * kRadToDeg;
    m.Mirror([&] {
        for (const float z : {-1.f, 1.f}) {
            m.Box({0.16f, height + 0.2f, 0.16f}, paint)
                .At((foot + top) / 2, height / 2, z * (foot + top) / 2)
                .Turn(-z * lean, 0, lean)
                .Thin();
        }
    });
    for (float y = step; y < height; y += step) {
        const float half = foot + (top - foot) * (y / height);
        for (const float z : {-1.f, 1.f})
            m.Box({2 * half, 0.08f, 0.08f}, paint).At(0, y, z * half).Thin();
        m.Mirror([&] { m.Box({0.08f, 0.08f, 2 * half}, paint).At(half, y, 0).Thin(); });
    }
}

} // namespace

// The timber tower over a mine shaft, its wheel on top and the winding shed beside it.
void MineHeadframe(Builder& m) {
    Trestle(m, 1.3f, 0.6f, 4.6f, 1.15f, kTimber);
    m.Box({1.6f, 0.2f, 1.6f}, kTimber).At(0, 4.7f, 0);
    m.Part("wheel", At(0, 5.5f, 0).Turn(90, 0, 0), [&] {
        m.Torus(0.75f, 0.1f, kRust).Sides(16);
        m.Around(3, [&] { m.Box({0.06f, 0.06f, 1.5f}, kRust).Thin(); });
    });
    m.Box({2.4f, 1.6f, 2}, Color::Hex(0xE9C28A), 0.15f).At(1.9f, 0.8f, -1.2f);
    m.Box({2.7f, 0.16f, 2.3f}, kRust).At(1.9f, 1.7f, -1.2f).Turn(0, 0, 6);
    m.Box({1.6f, 0.3f, 1.6f}, kInk).At(0, 0.15f, 0);
}

// A ranch's windpump: a steel lattice, a rosette of vanes turned to the wind and the tank it fills.
void Windpump(Builder& m) {
    Trestle(m, 0.8f, 0.2f, 4.2f, 1.05f, kSteel);
    m.Part("rosette", At(0, 4.5f, 0.3f).Turn(90, 0, 0), [&] {
        m.Around(12, [&] { m.Box({0.24f, 0.04f, 0.8f}, kWhite).At(0, 0, 0.65f).Turn(0, 0, 20).Thin(); });
        m.Cylinder(0.16f, 0.2f, kRed).Sides(8);
    });
    m.Box({0.06f, 0.5f, 1.4f}, kRed).At(0, 4.5f, -0.8f).Thin();
    m.Cylinder(1, 0.9f, Color::Hex(0x8C9BC4)).At(1.6f, 0.45f, 0.6f).Sides(12);
    m.Cylinder(0.9f, 0.05f, kGlass).At(1.6f, 0.9f, 0.6f).Sides(12).Glow(0.3f).Ink(0);
}

// A low ridge of layered red rock: it stops cars, and is no taller than a house.
void Cliff(Builder& m) {
    m.Taper(3.4f, 2.8f, 1.4f, kRedRock).At(0, 0.7f, 0).Sides(7);
    m.Taper(2.7f, 2.1f, 1.2f, Lighter(kRedRock, 0.12f)).At(0.4f, 2, -0.3f).Sides(6);
    m.Taper(1.6f, 1.1f, 0.8f, Lighter(kRedRock, 0.22f)).At(-0.6f, 3, 0.2f).Sides(6);
    m.Box({1.6f, 0.5f, 1.2f}, Darker(kRedRock, 0.1f)).At(2.6f, 0.25f, 1.2f).Turn(0, 30, 0);
}

// Dressing for the sand: a flat slab of banded sandstone with a broken chip beside it. Warm and low, so that from the
// level camera it reads as desert rock and the ground still shows round it.
void Sandstone(Builder& m) {
    constexpr Color kSand = Color::Hex(0xE3A066);
    m.Taper(0.7f, 0.56f, 0.26f, Darker(kSand, 0.08f)).At(0, 0.1f, 0).Turn(0, 20, 0).Sides(5);
    m.Dome({0.46f, 0.2f, 0.36f}, Lighter(kSand, 0.14f)).At(0.06f, 0.22f, -0.04f).Turn(0, 50, 0).Sides(6).Faceted();
    m.Dome({0.24f, 0.16f, 0.2f}, Color::Hex(0xF0B878)).At(0.66f, -0.02f, 0.28f).Sides(4).Faceted();
}

// A low cactus of flat pads, tipped back so the camera sees their faces, with a red fruit: it sits among the tufts
// where a tall one would crowd.
void PricklyPear(Builder& m) {
    constexpr Color kPad = Color::Hex(0x58C25A);
    m.finish().Ink = 0.6f;
    m.Group(Scale(1.5f), [&] {
        m.Sphere({0.32f, 0.4f, 0.1f}, kPad).At(0, 0.36f, 0).Turn(-35, 0, 0).Sides(6).Density(0.5f);
        m.Sphere({0.24f, 0.3f, 0.08f}, Lighter(kPad, 0.1f))
            .At(0.3f, 0.62f, 0.04f)
            .Turn(-30, 30, -30)
            .Sides(6)
            .Density(0.5f);
        m.Sphere({0.22f, 0.28f, 0.08f}, Darker(kPad, 0.06f))
            .At(-0.3f, 0.3f, 0.1f)
            .Turn(-30, -30, 35)
            .Sides(6)
            .Density(0.5f);
        m.Sphere(0.07f, Color::Hex(0xF2456A)).At(0.42f, 0.9f, 0.04f).Sides(4).Thin();
    });
}

// A cart of copper ore on a short run of rails.
void MineCart(Builder& m) {
    m.Mirror([&] { m.Box({0.08f, 0.08f, 2.6f}, kIron).At(0.45f, 0.04f, 0).Ink(0); });
    for (float z = -1.1f; z <= 1.15f; z += 0.55f)
        m.Box({1.3f, 0.06f, 0.2f}, kTimber).At(0, 0.02f, z).Ink(0);
    m.Taper(0.62f, 0.78f, 0.6f, kRust).At(0, 0.55f, 0).Sides(4).Turn(0, 45, 0);
    m.Mirror([&] {
        for (const float z : {-0.35f, 0.35f})
            m.Cylinder(0.18f, 0.08f, kInk).AlongX().At(0.45f, 0.2f, z).Sides(8);
    });
    m.Dome({0.45f, 0.3f, 0.45f}, kCopper).At(0, 0.85f, 0).Sides(6);
}

// A market stall of the oasis town: a striped awning over a counter of fruit.
void MarketStall(Builder& m) {
    m.Box({2.6f, 0.9f, 1.2f}, kWood).At(0, 0.45f, 0);
    m.Mirror([&] { m.Box({0.12f, 2.2f, 0.12f}, kTimber).At(1.25f, 1.1f, -0.55f).Thin(); });
    m.Mirror([&] { m.Box({0.12f, 1.8f, 0.12f}, kTimber).At(1.25f, 0.9f, 0.65f).Thin(); });
    for (int i = 0; i < 6; ++i) {
        m.Box({0.48f, 0.08f, 1.9f}, i % 2 ? kWhite : Color::Hex(0x2FC2C0))
            .At(-1.2f + 0.48f * i, 2.1f, 0.05f)
            .Turn(-12, 0, 0);
    }
    m.Row(4, {-0.9f, 1, 0.2f}, {0.9f, 1, 0.2f}, [&](Vec3 at) { m.Sphere(0.2f, kOrange).At(at).Sides(8); });
    m.Row(3, {-0.6f, 1, -0.25f}, {0.6f, 1, -0.25f}, [&](Vec3 at) { m.Sphere(0.22f, kGreen).At(at).Sides(8); });
}

} // namespace gm::models::scenery
