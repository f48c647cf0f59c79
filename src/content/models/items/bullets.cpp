/*
 * Draws the projectiles, nose towards +Z, and finds one by the name of its pool list. Glowing
 * shots pass their shapes through Shining, and those with a tapering tail are built by Comet on
 * top of it. The shell and the missile are solid objects and keep the ordinary shading.
 */
#include "content/models/items/fittings.h"

#include <stdexcept>

namespace gm::models::items {
namespace {

// Shots shine by themselves and are too quick for a shadow.
Shape& Shining(Shape& shape) {
    // Works on the builder's own shape through the reference, so it can wrap a whole chain of
    // calls.
    return shape.Glow().FootShade(0).Thin().NoShadow();
}

// A round head with a tail that comes to a point.
Shape& Comet(Builder& m, float radius, float length, Color head, Color tail) {
    // The slug, with radius 0.075 and length 0.6, runs from -0.6 to a tip at 0.09. Length has to
    // exceed radius, or the second point would lie behind the first and fold the outline.
    const Outline profile{
        {0, -length}, {radius * 0.9f, -radius}, {radius, 0}, {radius * 0.65f, radius * 0.8f}, {0, radius * 1.2f}};
    return Shining(m.Lathe(profile, Paint::Gradient(tail, head, -length * 0.6f, 0)).AlongZ());
}

} // namespace

void Slug(Builder& m) {
    Comet(m, 0.075f, 0.6f, kSpark, kOrange);
}

void Pellet(Builder& m) {
    Shining(m.Sphere({0.1f, 0.1f, 0.14f}, Paint::Gradient(kOrange, kSpark, -0.05f, 0.1f)));
}

void Shell(Builder& m) {
    m.Lathe({{0, -0.25f}, {0.15f, -0.25f}, {0.15f, 0.05f}, {0.1f, 0.2f}, {0, 0.32f}},
            Paint::Split(kBrass, kGunmetal, 0.05f))
        .AlongZ()
        .Gloss();
    Collar(m, {0, 0, -0.2f}, 0.17f, 0.07f, kRed).Thin();
}

void Shrapnel(Builder& m) {
    Shining(m.Lathe({{0, -0.26f}, {0.15f, -0.08f}, {0, 0.26f}}, Paint::Gradient(kOrange, kSteel, -0.26f, 0.1f))
                .Sides(3)
                .Faceted()
                .AlongZ());
}

void Missile(Builder& m) {
    m.Lathe({{0, -0.32f}, {0.1f, -0.32f}, {0.12f, 0.12f}, {0.085f, 0.26f}, {0, 0.38f}},
            Paint::Split(kWhite, kRed, 0.12f))
        .AlongZ()
        .Gloss();
    for (const float roll : {0.f, 120.f, 240.f})
        m.Profile({{-0.08f, 0.1f}, {-0.38f, 0.25f}, {-0.32f, 0.08f}}, 0.035f, kBlue).Turn(0, 0, roll).Thin();
    m.Mount("exhaust", At(0, 0, -0.33f));
}

void LaserBolt(Builder& m) {
    Shining(
        m.Lathe({{0, -0.5f}, {0.07f, -0.35f}, {0.07f, 0.35f}, {0, 0.5f}}, Paint::Gradient(kNeon, kWhite, -0.3f, 0.6f))
            .AlongZ());
}

void AcidGlob(Builder& m) {
    Comet(m, 0.18f, 0.45f, kAcid, kGreen);
    // A loose drop behind the tail, which ends at -0.45.
    Shining(m.Sphere(0.07f, kAcid).At(0.08f, 0.05f, -0.55f));
}

void AlienSpit(Builder& m) {
    Comet(m, 0.19f, 0.55f, kAlienPink, kAlien);
    // The order of turns matters: the spike first leans back, then rolls about the line of flight,
    // which spreads the three evenly.
    for (const float roll : {0.f, 120.f, 240.f})
        Shining(m.Spike(0.1f, 0.46f, kAcid).Turn(-55, 0, 0).Turn(0, 0, roll));
}

void RailDart(Builder& m) {
    Shining(m.Lathe({{0, -1.2f}, {0.075f, 0.15f}, {0, 0.5f}}, Paint::Gradient(kBlue, kWhite, -1.2f, 0.2f))
                .Sides(4)
                .AlongZ());
    // The rings shrink towards the tail with the dart, to radii of 0.172 and 0.13.
    for (const float z : {-0.15f, -0.5f})
        Shining(m.Torus(0.19f + z * 0.12f, 0.025f, kNeon).AlongZ().At(0, 0, z));
}

void PlasmaBall(Builder& m) {
    Comet(m, 0.28f, 0.8f, kPastelPink, kAlienPink);
    Shining(m.Torus(0.38f, 0.045f, kGold).AlongZ().At(0, 0, -0.08f));
}

const Model& Bullet(std::string_view poolList) {
    // Several lists share a drawing, so changing Slug, Shell or LaserBolt alters two of them at
    // once.
    static constexpr std::pair<std::string_view, ModelFunction> kModels[] = {
        {"BulletType_1", Slug},
        {"BulletType_2", AlienSpit},
        {"BulletType_3", LaserBolt},
        {"BulletType4_ForBomb", Shrapnel},
        {"projectile_laser_small", LaserBolt},
        {"Bullet_Gun_01", Slug},
        {"Bullet_Gun_02", Pellet},
        {"Bullet_Gun_03", Shell},
        {"Bullet_Gun_05", Missile},
        {"Bullet_Gun_07", AcidGlob},
        {"Bullet_Gun_08", RailDart},
        {"Bullet_Gun_09", PlasmaBall},
        {"Bullet_Gun_tank", Shell},
    };
    for (const auto& [name, model] : kModels) {
        // The whole name has to match, including case.
        if (name == poolList)
            return Model::Of(model);
    }
    // An unknown list is an error, not a default shot, and the message carries the name that
    // failed.
    throw std::out_of_range("No bullet model for the list " + std::string(poolList));
}

} // namespace gm::models::items
