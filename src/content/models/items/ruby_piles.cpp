/*
 * Draws six sizes of ruby hoard, from a few loose stones to a loaded cart. RubyPile picks the
 * function for the size; all but the smallest put a container or bare mound under stones laid out
 * by Heap, which takes the mound's centre, radii and stone count.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {
namespace {

// Stones along a sunflower spiral over a mound, with a large one on top.
void Heap(Builder& m, Vec3 centre, Vec3 radii, int stones, float size) {
    constexpr float kGoldenAngle = 137.5f;
    // A dark core a little smaller than the mound, which fills the gaps between the stones.
    m.Dome(radii * 0.85f, Darker(kRuby, 0.25f)).At(centre).Ink(0);
    for (int i = 1; i < stones; ++i) {
        // The square root spreads the stones evenly by area. With 10 stones the first lies a third
        // of the way out and the ninth on the rim; the tenth is the one on top. A count of 1 skips
        // the loop, and so the division by zero.
        const float out = std::sqrt(static_cast<float>(i) / (stones - 1)), bearing = i * kGoldenAngle;
        // Height falls from 1 at the middle to 0.15 at the rim, in units of the mound's radii.
        const Vec3 spot{out * SinDeg(bearing), 1 - out * out * 0.85f, out * CosDeg(bearing)};
        Gem(m).Scale(size).Turn(out * 22, bearing + (i % 3) * 50, 0).At(centre + spot * radii).Thin();
    }
    Gem(m).Scale(size * 1.3f).Turn(8, 0, 10).At(centre + Vec3{0, radii.y + size * 0.5f, 0});
}

void Handful(Builder& m) {
    Gem(m).Scale(0.7f).At(0, 0.08f, -0.05f);
    m.Mirror([&] { Gem(m).Scale(0.44f).Turn(10, 0, -24).At(0.33f, -0.12f, 0.2f); });
}

void Mound(Builder& m) {
    Heap(m, {0, -0.25f, 0}, {0.42f, 0.3f, 0.34f}, 10, 0.36f);
}

void Sack(Builder& m) {
    m.Lathe({{0, -0.5f}, {0.34f, -0.48f}, {0.48f, -0.3f}, {0.44f, -0.04f}, {0.27f, 0.14f}, {0.38f, 0.26f}, {0, 0.2f}},
            kWood);
    m.Torus(0.28f, 0.045f, kAlien).At(0, 0.13f, 0).Thin();
    Heap(m, {0, 0.24f, 0}, {0.22f, 0.12f, 0.22f}, 7, 0.27f);
    m.Mirror([&] { Gem(m).Scale(0.3f).Turn(15, 0, -25).At(0.34f, -0.4f, 0.38f); });
}

void Bucket(Builder& m) {
    m.Taper(0.34f, 0.46f, 0.6f, kBlue).At(0, -0.22f, 0).Gloss();
    m.Torus(0.46f, 0.05f, kSteel).At(0, 0.08f, 0).Gloss();
    m.Torus(0.5f, 0.03f, kSteel, 180).Turn(35, 0, 0).Thin();
    Heap(m, {0, 0.1f, 0}, {0.34f, 0.24f, 0.34f}, 13, 0.28f);
}

void Chest(Builder& m) {
    m.Box({1.05f, 0.48f, 0.68f}, kTimber, 0.04f).At(0, -0.26f, 0);
    m.Box({1.12f, 0.1f, 0.75f}, kGold).At(0, -0.04f, 0).Gloss();
    m.Box({0.96f, 0.11f, 0.6f}, Darker(kRuby), 0).At(0, -0.04f, 0).Decal();
    m.Box({0.18f, 0.22f, 0.08f}, kGold).At(0, -0.14f, 0.37f).Gloss().Thin();
    m.Group(At(0, 0.28f, -0.46f).Turn(-18, 0, 0), [&] {
        m.Box({1.12f, 0.66f, 0.16f}, kGold, 0.05f).Gloss();
        m.Plate(0.92f, 0.48f, kTimber).At(0, 0, 0.083f);
    });
    m.Mirror([&] { m.Box({0.13f, 0.48f, 0.73f}, kGold).At(0.4f, -0.27f, 0).Gloss().Thin(); });
    Heap(m, {0, 0.02f, 0}, {0.42f, 0.24f, 0.24f}, 17, 0.26f);
    Gem(m).Scale(0.28f).Turn(15, 0, 20).At(-0.1f, -0.4f, 0.48f);
}

void MineCart(Builder& m) {
    m.finish().Gloss = 1;
    m.Extrude({{-0.44f, -0.4f}, {0.44f, -0.4f}, {0.58f, 0.04f}, {-0.58f, 0.04f}}, 0.66f, kAlien, 0.04f);
    m.Box({1.24f, 0.11f, 0.75f}, kGold).At(0, 0.04f, 0);
    m.Mirror([&] {
        Collar(m, {0.28f, -0.4f, 0}, 0.17f, 0.78f, kTyre);
        Collar(m, {0.28f, -0.4f, 0}, 0.08f, 0.82f, kGold).Thin();
    });
    Heap(m, {0, 0.1f, 0}, {0.5f, 0.38f, 0.27f}, 26, 0.26f);
}

} // namespace

void RubyPile(Builder& m, int size) {
    static constexpr std::array<ModelFunction, kRubyPiles> kPiles{Handful, Mound, Sack, Bucket, Chest, MineCart};
    // Size 1 is the first entry. Sizes below 1 or above kRubyPiles make at() throw
    // std::out_of_range.
    kPiles.at(size - 1)(m);
}

} // namespace gm::models::items
