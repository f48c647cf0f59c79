/*
 * Builds three boxes that share one scheme: a body standing on y = 0, a glowing plate across its
 * top, and a part named "lid" hinged at the back. The body's height goes to both Inside and Lid,
 * so the plate and the hinge follow it. The shut lid covers the plate, and turning the part
 * reveals it.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {
namespace {

// Draws the body in the box's own space, hinged at its back edge.
void Lid(Builder& m, float height, float halfDepth, const Builder::Body& body) {
    // The part's origin is the hinge, and the inner group undoes the shift in depth. For the body,
    // z = 0 is again the middle of the box, while y = 0 is the top of its walls.
    m.Part("lid", At(0, height, -halfDepth), [&] { m.Group(At(0, 0, halfDepth), body); });
}

// The light that an open box shows.
void Inside(Builder& m, float width, float depth, float height, Color color) {
    m.Plate(width, depth, color).Turn(-90, 0, 0).At(0, height + 0.004f, 0).Glow();
}

void Keyhole(Builder& m, Vec3 at, Color plate) {
    m.Extrude(CardOutline(0.26f, 0.3f, 0.08f), 0.08f, plate, 0.02f).At(at);
    // The card is 0.08 deep, so its front is at 0.04; the hole's two pieces sit at 0.043 to stay
    // just in front of it.
    m.Disc(0.048f, kInk).AlongZ().At(at + Vec3{0, 0.035f, 0.043f});
    m.Plate({{0, 0.05f}, {0.04f, -0.085f}, {-0.04f, -0.085f}}, kInk).At(at + Vec3{0, 0, 0.043f});
}

Outline Vault(float radius) {
    Outline vault = Arc(radius, 0, 180, 9);
    // Flattens the half circle to 0.85 of its height and leaves its ends on y = 0, so radius 0.42
    // still spans the full depth but rises only 0.357.
    for (Vec2& point : vault)
        point.y *= 0.85f;
    return vault;
}

} // namespace

// A treasure chest that bites.
void GoldenBox(Builder& m) {
    constexpr float kHeight = 0.58f, kHalfDepth = 0.42f;
    constexpr Color kVelvet = Color::Hex(0xD8284E);
    m.finish().Gloss = 1;
    m.Box({1.1f, kHeight, 0.8f}, kVelvet, 0.05f).At(0, kHeight / 2, 0);
    m.Box({1.2f, 0.13f, 0.9f}, kDeepGold, 0.04f).At(0, 0.065f, 0);
    m.Box({1.2f, 0.1f, 0.9f}, kGold, 0.03f).At(0, kHeight - 0.05f, 0);
    m.Mirror([&] { m.Box({0.17f, kHeight - 0.1f, 0.86f}, kGold, 0.03f).At(0.49f, kHeight / 2, 0).Thin(); });
    Inside(m, 1, 0.7f, kHeight, kCream);
    Keyhole(m, {0, 0.33f, 0.44f}, kGold);
    Lid(m, kHeight, kHalfDepth, [&] {
        // The radius equals kHalfDepth, which puts the vault's back edge on the hinge.
        m.Profile(Vault(0.42f), 1.1f, kGold, 0.03f).Glow(0.2f);
        m.Mirror([&] {
            m.Profile(Vault(0.47f), 0.19f, kDeepGold, 0.03f).At(0.5f, 0, 0);
            // The teeth are drawn with the lid, so they rise with it. They point down at z = 0.47,
            // in front of the gold rim, which ends at 0.45.
            m.Spike(0.065f, 0.22f, kTooth).Turn(180, 0, 0).At(0.29f, 0.04f, 0.47f).Thin();
        });
        Gem(m).Scale(0.36f).Turn(55, 0, 0).At(0, 0.23f, 0.34f).Thin();
    });
}

// A present with a silver ribbon.
void SilverBox(Builder& m) {
    constexpr float kHeight = 0.68f, kHalfDepth = 0.48f;
    constexpr Color kPaper = Color::Hex(0x2F8DFF);
    // Two crossed straps, used for the body and again for the lid. The span must exceed the box
    // beneath, as 0.91 does 0.88 and 1.03 does 1, or the straps would vanish inside it.
    const auto ribbons = [&](float span, float height, float y) {
        m.Box({0.21f, height, span}, kSilver, 0.015f).At(0, y, 0).Thin().Glow(0.25f);
        m.Box({span, height, 0.21f}, kSilver, 0.015f).At(0, y, 0).Thin().Glow(0.25f);
    };
    m.finish().Gloss = 1;
    m.Box({0.88f, kHeight, 0.88f}, kPaper, 0.05f).At(0, kHeight / 2, 0);
    ribbons(0.91f, kHeight, kHeight / 2);
    Inside(m, 0.76f, 0.76f, kHeight, Lighter(kGlass, 0.6f));
    Keyhole(m, {0, 0.34f, 0.46f}, kSilver);
    Lid(m, kHeight, kHalfDepth, [&] {
        m.Box({1, 0.22f, 1}, Lighter(kPaper, 0.15f), 0.05f).At(0, 0.06f, 0);
        ribbons(1.03f, 0.245f, 0.06f);
        m.Sphere(0.1f, kSilver).At(0, 0.24f, 0).Glow(0.25f);
        m.Mirror([&] {
            m.Torus(0.15f, 0.06f, kSilver)
                .Scale(1.3f, 1.9f, 0.9f)
                .AlongZ()
                .Turn(0, 0, 25)
                .At(0.23f, 0.34f, 0)
                .Glow(0.25f);
        });
    });
}

// A supply crate with a cog on it.
void ResourceBox(Builder& m) {
    constexpr float kHeight = 0.66f, kHalfDepth = 0.42f;
    // Three planks 0.22 tall, centred at 0.11, 0.33 and 0.55, stack without gaps up to 0.66, which
    // is kHeight; change these together.
    m.Row(3, {0, 0.11f, 0}, {0, 0.55f, 0}, [&](Vec3 at) { m.Box({1.04f, 0.22f, 0.8f}, kWood, 0.03f).At(at).Thin(); });
    m.Mirror([&] {
        for (const float z : {-0.36f, 0.36f})
            m.Box({0.17f, kHeight, 0.17f}, kGreen, 0.035f).At(0.48f, kHeight / 2, z).Gloss();
    });
    Inside(m, 0.8f, 0.6f, kHeight, Lighter(kAcid, 0.5f));
    m.Extrude(StarOutline(9, 0.24f, 0.17f), 0.07f, kSteel, 0).At(0, 0.31f, 0.42f).Thin();
    Collar(m, {0, 0.31f, 0.44f}, 0.09f, 0.07f, kIron).Thin();
    Lid(m, kHeight, kHalfDepth, [&] {
        m.Box({1.18f, 0.17f, 0.94f}, kGreen, 0.05f).At(0, 0.08f, 0).Gloss();
        // The quarter turn about X lays the upright bar flat on the lid, so its 0.3 height runs
        // along Z.
        m.Group(At(0, 0.17f, 0).Turn(90, 0, 0), [&] { HazardBar(m, {0.92f, 0.3f, 0.04f}, 4); });
    });
}

} // namespace gm::models::items
