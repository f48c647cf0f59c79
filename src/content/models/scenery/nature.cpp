// Trees, bushes, grass and stones. Seen from high above: round crowns and bright tops carry them.

#include "content/models/scenery/scenery_models.h"

namespace gm::models::scenery {
namespace {

constexpr Color kBark = Color::Hex(0xA8643A);
constexpr Color kLeaf = Color::Hex(0x4CC238), kLeafDeep = Color::Hex(0x35B04A), kLeafLime = Color::Hex(0x7FD22E);
constexpr Color kPineGreen = Color::Hex(0x1F9E5E);
constexpr Color kStone = Color::Hex(0xA39FBF);
constexpr Color kCactus = Color::Hex(0x3DB86A);
constexpr Color kPetalPink = Color::Hex(0xFF7FA8), kPetalWhite = Color::Hex(0xFFF8F0);

// Starts 0.2 below the ground so that no gap shows at the foot, and bends slightly on the way up.
// There is one radius for each of the three points.
void Trunk(Builder& m, float height) {
    m.Tube({{0, -0.2f, 0}, {0.06f, height * 0.5f, 0}, {-0.03f, height, 0}}, {0.26f, 0.15f, 0.13f}, kBark).Sides(6);
}

void Crowns(Builder& m, Color leaf) {
    struct Puff {
        Vec3 At;
        float Radius;
    };
    // The first puff must stay the top one, since the loop picks it out for the lighter colour.
    // The heights suit a trunk of 1.4: the top puff reaches down to 1.14, so the trunk ends inside
    // it.
    constexpr Puff kPuffs[] = {{{0, 1.95f, 0}, 0.9f},
                               {{0.62f, 1.55f, 0.22f}, 0.6f},
                               {{-0.62f, 1.6f, 0.12f}, 0.63f},
                               {{0.05f, 1.5f, -0.58f}, 0.58f},
                               {{-0.05f, 1.5f, 0.6f}, 0.52f}};
    for (const Puff& puff : kPuffs) {
        // The address tells which puff is first. This needs the loop to go by reference; with a
        // copy the test would fail for every puff and the bright top would be lost.
        const Color color = &puff == kPuffs ? Lighter(leaf, 0.1f) : leaf;
        m.Sphere({puff.Radius, puff.Radius * 0.9f, puff.Radius}, color).At(puff.At).Faceted().Density(0.75f);
    }
}

void Tree(Builder& m, Color leaf) {
    // The sizes in Trunk and Crowns are before scaling: the crown's top at 2.76 comes out at about
    // 4.
    m.Group(Scale(1.45f), [&] {
        Trunk(m, 1.4f);
        Crowns(m, leaf);
    });
}

} // namespace

void LeafyTree(Builder& m) {
    Tree(m, kLeaf);
}
void DeepTree(Builder& m) {
    Tree(m, kLeafDeep);
}
void LimeTree(Builder& m) {
    Tree(m, kLeafLime);
}
void AutumnTree(Builder& m) {
    Tree(m, Color::Hex(0xFFAB2E));
}

void Pine(Builder& m) {
    m.Cylinder(0.14f, 0.8f, kBark).At(0, 0.25f, 0).Sides(6);
    for (int i = 0; i < 3; ++i) {
        // Three skirts, each narrower, shorter and lighter than the one below: radii 0.85, 0.65
        // and 0.45. They start 0.58 apart but are about 1 tall, so each tip is hidden in the next
        // skirt. The turn of 40 degrees does not match the 51 of a seven-sided shape, so the
        // corners are staggered.
        m.Lathe({{0, 0.1f}, {0.85f - i * 0.2f, 0}, {0, 1.1f - i * 0.08f}}, Lighter(kPineGreen, i * 0.08f))
            .At(0, 0.5f + i * 0.58f, 0)
            .Turn(0, i * 40.f, 0)
            .Sides(7);
    }
}

void Palm(Builder& m) {
    m.Tube({{0, 0, 0}, {0.3f, 1.4f, 0}, {0.75f, 2.7f, 0}}, {0.2f, 0.14f}, Color::Hex(0xC98A4E)).Sides(6);
    // The crown's origin is just above the trunk's last point, (0.75, 2.7). If the trunk's lean
    // changes, this has to move with it.
    m.Group(At(0.75f, 2.75f, 0), [&] {
        m.Around(6, [&] { m.Box({0.34f, 0.08f, 1.5f}, kLeaf).At(0, -0.2f, 0.7f).Turn(22, 0, 0).Ink(0.6f); });
        m.Sphere(0.2f, Color::Hex(0x9A5A2E)).At(0, -0.15f, 0);
    });
}

void Bush(Builder& m) {
    m.Sphere({0.62f, 0.5f, 0.62f}, kLeaf).At(0, 0.3f, 0).Faceted().Density(0.5f);
    m.Sphere({0.45f, 0.38f, 0.45f}, kLeafDeep).At(0.55f, 0.2f, 0.1f).Faceted().Density(0.5f);
    m.Sphere({0.42f, 0.36f, 0.42f}, Lighter(kLeaf, 0.1f)).At(-0.5f, 0.2f, -0.05f).Faceted().Density(0.5f);
}

void FlowerBush(Builder& m) {
    Bush(m);
    // The blossoms stand at x = -0.45, -0.15, 0.15 and 0.45, alternately 0.62 and 0.72 high, so
    // they do not form a straight line.
    for (int i = 0; i < 4; ++i)
        m.Sphere(0.07f, kPetalPink).At(i * 0.3f - 0.45f, 0.62f + (i % 2) * 0.1f, 0.35f).Sides(5).Thin();
}

// Grass grows in tufts of a few blades; flowers stand in threes. Both are merged into the ground's dressing.
void Tuft(Builder& m) {
    // Takes the place of the catalogue's 0.8, and is set before the blades are drawn. A heavy
    // outline would swamp blades this thin.
    m.finish().Ink = 0.45f;
    m.Around(3, [&] { m.Spike(0.07f, 0.34f, kLeafLime).At(0.06f, 0, 0).Turn(0, 0, -18).Sides(3).NoShadow(); });
}

void DryTuft(Builder& m) {
    m.finish().Ink = 0.45f;
    m.Around(4,
             [&] { m.Spike(0.06f, 0.3f, Color::Hex(0xC8A044)).At(0.07f, 0, 0).Turn(0, 0, -28).Sides(3).NoShadow(); });
}

void Flowers(Builder& m) {
    m.finish().Ink = 0.4f;
    constexpr Vec3 kSpots[] = {{0, 0, 0}, {0.3f, 0, 0.14f}, {0.1f, 0, -0.26f}};
    for (const Vec3 spot : kSpots) {
        // The test on x comes first: the spot at 0.3 is yellow, the one with negative z white, and
        // the one at the origin pink.
        const Color petal = spot.x > 0.2f ? kYellow : (spot.z < 0 ? kPetalWhite : kPetalPink);
        m.Cylinder(0.015f, 0.2f, kLeafDeep).At(spot + Vec3{0, 0.1f, 0}).Sides(3).NoShadow();
        m.Disc(0.09f, petal).At(spot + Vec3{0, 0.21f, 0}).Sides(5).NoShadow(); // seen from above
        // Raised 0.005 above the petals, as two flat discs at one height would flicker against
        // each other.
        m.Disc(0.035f, kYellow).At(spot + Vec3{0, 0.215f, 0}).Sides(4).Ink(0).NoShadow();
    }
}

// A stone bedded in the ground with a smaller one at its side: round enough to read as a lump from above.
void Rock(Builder& m) {
    m.Dome({0.66f, 0.44f, 0.54f}, kStone).At(0, -0.04f, 0).Turn(0, 30, 6).Sides(7).Faceted();
    m.Dome({0.34f, 0.28f, 0.3f}, Lighter(kStone, 0.1f)).At(0.58f, -0.03f, 0.26f).Turn(0, -25, 0).Sides(6).Faceted();
    m.Dome({0.2f, 0.13f, 0.18f}, Darker(kStone, 0.08f)).At(-0.5f, -0.02f, -0.32f).Sides(5).Faceted();
}

void Boulder(Builder& m) {
    // Centred at 0.5 with a half-height of 1.1, so the lower part is underground and the stone
    // looks settled.
    m.Sphere({1.4f, 1.1f, 1.2f}, Color::Hex(0xD49A6A)).At(0, 0.5f, 0).Turn(0, 20, 8).Faceted().Density(0.75f);
    m.Sphere({0.7f, 0.6f, 0.7f}, Color::Hex(0xE6B482)).At(1.1f, 0.25f, 0.5f).Faceted().Density(0.7f);
}

void Cactus(Builder& m) {
    m.Cylinder(0.28f, 2, kCactus).At(0, 1, 0).Sides(7);
    // Same radius and number of sides as the stem, so the cap carries on its faces without a step.
    m.Dome({0.28f, 0.22f, 0.28f}, kCactus).At(0, 2, 0).Sides(7);
    // The arms begin at 0.2 from the axis, inside the stem's 0.28, which hides their open ends.
    // One radius serves the whole tube.
    m.Tube({{0.2f, 0.9f, 0}, {0.65f, 0.95f, 0}, {0.7f, 1.5f, 0}}, 0.15f, kCactus).Sides(6);
    m.Tube({{-0.2f, 1.2f, 0}, {-0.55f, 1.25f, 0}, {-0.6f, 1.65f, 0}}, 0.13f, kCactus).Sides(6);
    m.Sphere(0.09f, kPetalPink).At(0, 2.2f, 0).Sides(5).Thin();
}

void DryShrub(Builder& m) {
    m.Sphere({0.5f, 0.3f, 0.5f}, Color::Hex(0xB6B84A)).At(0, 0.18f, 0).Faceted().Density(0.7f);
    m.Sphere({0.32f, 0.22f, 0.32f}, Color::Hex(0xCFC65A)).At(0.4f, 0.12f, 0.1f).Faceted().Density(0.7f);
}

// The alien growth that creeps over infested land.
void Crystals(Builder& m) {
    // A faint glow for the whole cluster; the acid bead asks for its own. The side spikes lean
    // away from the middle one, so the cluster spreads from its foot.
    m.finish().Glow = 0.25f;
    m.Spike(0.32f, 1.5f, kAlien).Turn(0, 0, 8).Sides(5);
    m.Spike(0.22f, 1, kAlienPink).At(0.42f, 0, 0.12f).Turn(0, 0, -24).Sides(5);
    m.Spike(0.2f, 0.85f, Lighter(kAlien, 0.2f)).At(-0.36f, 0, -0.2f).Turn(14, 0, 18).Sides(5);
    m.Sphere(0.1f, kAcid).At(0.05f, 0.2f, 0.34f).Glow().Sides(5);
}

void AlienPod(Builder& m) {
    m.Sphere({0.7f, 0.9f, 0.7f}, kAlien).At(0, 0.7f, 0).Density(0.6f);
    m.Around(5, [&] { m.Box({0.12f, 1.1f, 0.1f}, kAlienPink).At(0, 0.72f, 0.64f).Turn(-8, 0, 0).Thin(); });
    // Centred just below the pod's top at 1.6, so about half of the ball shows.
    m.Sphere(0.28f, kAcid).At(0, 1.55f, 0).Glow().Density(0.6f);
}

} // namespace gm::models::scenery
