// The aliens' own land: their hives, crystal fields, fallen saucers, glowing swamps and domed streets.
// Everything is low and wide, so that the level camera sees the car over it.

#include <cmath>

#include "content/models/scenery/scenery_models.h"

namespace gm::models::scenery {
namespace {

constexpr Color kWax = Color::Hex(0xF4A622);
constexpr Color kWaxDark = Color::Hex(0xB8621C);
constexpr Color kIce = Color::Hex(0x7FE7FF);
constexpr Color kBog = Color::Hex(0x2FB89A);
constexpr Color kShell = Color::Hex(0xE8E0FF);

// A hexagonal cell of wax, its pit a shade darker, as a flat tile on the ground.
void Cell(Builder& m, Vec3 at, float radius) {
    m.Cylinder(radius, 0.1f, kWax).At(at + Vec3{0, 0.05f, 0}).Sides(6).Thin();
    m.Cylinder(radius * 0.7f, 0.04f, kWaxDark).At(at + Vec3{0, 0.11f, 0}).Sides(6).Decal();
}

} // namespace

// A ribbed mound of wax with dark mouths round it and eggs glowing on top.
void HiveMound(Builder& m) {
    m.Dome({3.2f, 2.4f, 3.2f}, kWax).Sides(12);
    // The coils of the mound, each on its surface: the dome is 3.2 across its foot and 2.4 high.
    for (const float y : {0.6f, 1.2f, 1.8f})
        m.Torus(3.2f * std::sqrt(1 - y * y / (2.4f * 2.4f)), 0.18f, kWaxDark).At(0, y, 0).Sides(12);
    m.Around(4, [&] { m.Dome({0.8f, 0.9f, 0.4f}, kInk).At(0, 0, 2.9f).Ink(0); });
    m.Around(3, [&] { m.Sphere({0.36f, 0.48f, 0.36f}, kAcid).At(0.5f, 2.3f, 0).Glow(0.8f).Sides(8); });
}

void Honeycomb(Builder& m) {
    Cell(m, {0, 0, 0}, 0.5f);
    Cell(m, {0.87f, 0, 0.5f}, 0.5f);
    Cell(m, {0, 0, 1}, 0.5f);
}

// A mushroom whose cap gives off the swamp's light.
void GlowShroom(Builder& m) {
    m.Taper(0.2f, 0.14f, 1.1f, kShell).At(0, 0.55f, 0).Sides(7);
    m.Dome({0.75f, 0.45f, 0.75f}, kBog).At(0, 1.05f, 0).Glow(0.6f).Sides(10);
    m.Around(5, [&] { m.Sphere(0.09f, kAcid).At(0, 1.3f, 0.45f).Glow().Sides(5).Ink(0); });
    m.Dome({0.32f, 0.22f, 0.32f}, kAlienPink).At(0.6f, 0.1f, 0.3f).Glow(0.4f).Sides(8);
}

void SwampReeds(Builder& m) {
    m.Around(5, [&] { m.Spike(0.05f, 0.9f, kBog).At(0, 0, 0.2f).Turn(-10, 0, 0).Sides(4).Thin(); });
    m.Sphere(0.1f, kAcid).At(0.05f, 0.85f, 0.1f).Glow().Sides(5).Ink(0);
}

// A house of their street: a squat dome on a ring, a round window and a feeler on top.
void AlienDome(Builder& m) {
    m.Cylinder(2.5f, 0.5f, Darker(kAlien, 0.2f)).At(0, 0.25f, 0).Sides(14);
    m.Dome({2.2f, 1.9f, 2.2f}, kShell).At(0, 0.5f, 0).Sides(14);
    m.Torus(2.25f, 0.14f, kAlienPink).At(0, 0.55f, 0).Sides(14);
    m.Around(4, [&] {
        m.Sphere({0.42f, 0.42f, 0.16f}, kGlass).At(0.9f, 1.55f, 1.55f).Turn(-35, 30, 0).Glow(0.5f).Sides(10);
    });
    m.Box({1.1f, 1.1f, 0.8f}, kAlien).At(0, 0.85f, 2.1f);
    m.Box({0.7f, 0.8f, 0.1f}, kAcid).At(0, 0.8f, 2.5f).Glow(0.6f).Ink(0);
    m.Tube({{0, 2.3f, 0}, {0.2f, 2.9f, 0}, {0.5f, 3.2f, 0}}, 0.06f, kIron).Thin();
    m.Sphere(0.16f, kAcid).At(0.5f, 3.2f, 0).Glow().Sides(6);
}

// A field of tall crystals that catches the light: the landmark of the crystal lands.
void CrystalSpire(Builder& m) {
    m.finish().Glow = 0.3f;
    m.Dome({2.6f, 0.5f, 2.6f}, Darker(kAlien, 0.25f)).Sides(9);
    m.Spike(0.9f, 6, kIce).At(0, 0.2f, 0).Turn(0, 0, 6).Sides(6);
    m.Spike(0.6f, 4, kAlien).At(1.2f, 0.1f, 0.4f).Turn(10, 0, -22).Sides(6);
    m.Spike(0.55f, 3.4f, kAlienPink).At(-1.1f, 0.1f, -0.3f).Turn(-8, 0, 24).Sides(6);
    m.Spike(0.45f, 2.6f, Lighter(kIce, 0.2f)).At(0.2f, 0.1f, -1.3f).Turn(-26, 0, 4).Sides(5);
}

// A small saucer come down nose first, half in the ground, its lights still on.
void SaucerHull(Builder& m) {
    m.Group(At(0, 0.35f, 0).Turn(22, 0, -14), [&] {
        m.Sphere({1.6f, 0.3f, 1.6f}, kSteel).Gloss().Sides(12);
        m.Dome({0.7f, 0.5f, 0.7f}, kGlass).At(0, 0.18f, 0).Glow(0.4f).Sides(10);
        m.Around(5, [&] { m.Sphere(0.1f, kAlienPink).At(0, -0.05f, 1.45f).Glow().Sides(5).Ink(0); });
    });
    m.Dome({1.8f, 0.2f, 1.8f}, Color::Hex(0x8A6A9A)).At(0.4f, -0.1f, 0.3f).Ink(0).Sides(9);
}

void AlienEggs(Builder& m) {
    m.Sphere({0.34f, 0.46f, 0.34f}, kPastelMint).At(0, 0.4f, 0).Sides(8);
    m.Sphere({0.28f, 0.38f, 0.28f}, kAlienPink).At(0.5f, 0.34f, 0.2f).Sides(8);
    m.Sphere({0.26f, 0.34f, 0.26f}, kAcid).At(0.1f, 0.3f, 0.55f).Glow(0.4f).Sides(8);
}

} // namespace gm::models::scenery
