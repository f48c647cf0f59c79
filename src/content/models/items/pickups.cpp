/*
 * Draws the pickups, rewards and boxless collectables by adding plain shapes to the builder they
 * are given. Nothing is shared between them but that builder, whose finish, where a model changes
 * it, is set before the first shape. The two stars differ only in the colours and glow they pass
 * to one helper, the two keys share a shaft, and Revive draws a whole Heart at a smaller scale.
 * Flat details are mostly laid in layers about one centre, each a little deeper than the one
 * below, so that a single shape shows on both faces.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {
namespace {

// A rim with a ridged boss on either face.
void FacetedStar(Builder& m, Color rim, Color face, float glow) {
    m.Extrude(StarOutline(5, 0.6f, 0.33f), 0.15f, rim, 0.04f).Glow(glow * 0.6f);
    // Tints the ridges by turns, in ten sectors of 36 degrees measured from +Y. Adding 10 keeps
    // the value positive before the cast: bearings of 18 and -18 give 10.5 and 9.5, so 10 and 9,
    // one even and one odd. Without it both would truncate to 0 and share a tint.
    const Paint ridges = Paint::ByFace([=](Vec3 centre) {
        return static_cast<int>(std::atan2(centre.x, centre.y) * kRadToDeg / 36 + 10) % 2
                   ? Lighter(face, 0.1f + glow * 0.4f)
                   : face;
    });
    // The rim is 0.15 deep, so its face lies at 0.075 and this edge just clears it.
    Path edge;
    for (const Vec2 point : StarOutline(5, 0.49f, 0.26f))
        edge.push_back({point.x, point.y, 0.076f});
    // One point repeated as often as the edge has points, so that the two rings match in count and
    // the skin closes to a peak.
    const Path peak(edge.size(), Vec3{0, 0, 0.22f});
    for (const float yaw : {0.f, 180.f})
        m.Skin({edge, peak}, ridges).Turn(0, yaw, 0).Faceted().Glow(glow).Decal();
}

void KeyShaft(Builder& m, Color color) {
    // Reaches from -0.55 up to 0.17, which ends it inside the tube of either key's ring: the
    // golden one's spans 0.065 to 0.235 there. Moving a ring means checking that they still meet.
    m.Cylinder(0.07f, 0.72f, color).At(0, -0.19f, 0);
    m.Cylinder(0.115f, 0.07f, color).At(0, 0.06f, 0).Thin();
}

} // namespace

void Ruby(Builder& m) {
    Gem(m).Scale(0.85f);
}

void Alloy(Builder& m) {
    m.finish().Gloss = 1;
    const auto ingot = [&](Vec3 at) {
        // Four corners at one height, listed in the same order at each level, so that corner joins
        // to corner when the levels are skinned.
        const auto level = [](float x, float y, float z) {
            return Path{{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}};
        };
        m.Skin({level(0.24f, 0, 0.44f), level(0.18f, 0.22f, 0.37f), level(0.15f, 0.245f, 0.34f)},
               Paint::Split(Color::Hex(0xA4BCE8), Color::Hex(0xE8F2FF), 0.2f))
            .Faceted()
            .At(at)
            .Glow(0.2f);
    };
    // The lower two are 0.48 wide at the base and stand 0.52 apart, leaving a gap of 0.04. Their
    // tops come to -0.005, just under the third, whose base is at 0.01.
    m.Mirror([&] { ingot({0.26f, -0.25f, 0}); });
    ingot({0, 0.01f, 0});
}

void Chems(Builder& m) {
    constexpr Color kBrew = Color::Hex(0x52E84A), kFlask = Color::Hex(0xD8F8FF);
    m.finish().Gloss = 1;
    // The paint splits at -0.03, the height of one of the profile's points, so the colour changes
    // along a ring of the outline. Move the two together.
    m.Lathe({{0, -0.5f},
             {0.34f, -0.5f},
             {0.41f, -0.45f},
             {0.42f, -0.37f},
             {0.24f, -0.03f},
             {0.13f, 0.17f},
             {0.13f, 0.34f},
             {0, 0.34f}},
            Paint::Split(kBrew, kFlask, -0.03f))
        .Glow(0.4f);
    m.Torus(0.14f, 0.045f, kFlask).At(0, 0.34f, 0).Thin();
    m.Taper(0.1f, 0.125f, 0.16f, kWood).At(0, 0.44f, 0).Matte();
    // The bubbles are sunk into the wall so that only a cap shows. At this height the flask is
    // about 0.38 in radius, and the bubble's centre is 0.36 out with a radius of 0.05.
    m.Sphere(0.05f, kPastelMint).At(-0.1f, -0.3f, 0.345f).Glow().Decal();
    m.Sphere(0.035f, kPastelMint).At(0.04f, -0.17f, 0.295f).Glow().Decal();
}

void Electronics(Builder& m) {
    m.finish().Gloss = 1;
    m.Group(Turn(0, 0, -15), [&] {
        // One row makes both sets of pins, as the second box takes the row's x for its height.
        // Each bar runs right through the chip and sticks out 0.13 at either end.
        m.Row(3, {-0.2f, 0, 0}, {0.2f, 0, 0}, [&](Vec3 at) {
            m.Box({0.11f, 0.98f, 0.07f}, kYellow).At(at).Thin();
            m.Box({0.98f, 0.11f, 0.07f}, kYellow).At(0, at.x, 0).Thin();
        });
        m.Box({0.72f, 0.72f, 0.17f}, kOrange);
        m.Box({0.4f, 0.4f, 0.23f}, kGunmetal, 0.025f).Thin();
        m.Box({0.18f, 0.18f, 0.26f}, kNeon, 0.02f).Glow().Decal();
    });
}

void EnergyCell(Builder& m) {
    m.finish().Gloss = 1;
    m.Group(Turn(0, 0, 16), [&] {
        m.Cylinder(0.27f, 0.66f, Color::Hex(0x28C4FF)).At(0, -0.03f, 0).Glow(0.35f);
        m.Cylinder(0.3f, 0.14f, kIron).At(0, -0.39f, 0);
        m.Cylinder(0.3f, 0.14f, kSteel).At(0, 0.32f, 0);
        m.Cylinder(0.12f, 0.13f, kYellow).At(0, 0.44f, 0);
        for (const float yaw : {0.f, 180.f})
            m.Group(Turn(0, yaw, 0),
                    [&] { m.Extrude(BoltOutline(0.25f), 0.1f, kSpark, 0).At(0, -0.03f, 0.25f).Glow().Thin(); });
    });
}

// A trefoil bow with a ruby in it.
void GoldenKey(Builder& m) {
    // Assigning the whole finish puts its other fields back to their defaults, whereas the models
    // that set Gloss alone leave them as they were.
    m.finish() = {.Glow = 0.25f, .Gloss = 1};
    m.Group(Turn(0, 0, 40), [&] {
        KeyShaft(m, kGold);
        m.Torus(0.18f, 0.085f, kGold).AlongZ().At(0, 0.33f, 0);
        // The angles count from straight up, so 0 puts a ball on top, at y 0.61. At 0.28 from the
        // ring's centre the balls sit just past its outer edge, which is at 0.265.
        for (const float angle : {-85.f, 0.f, 85.f})
            m.Sphere(0.085f, kGold).At(0.28f * SinDeg(angle), 0.33f + 0.28f * CosDeg(angle), 0);
        m.Sphere({0.12f, 0.12f, 0.09f}, kRuby).At(0, 0.33f, 0).Glow(0.6f).Ink(0);
        m.Extrude({{0, -0.2f},
                   {-0.27f, -0.2f},
                   {-0.27f, -0.3f},
                   {-0.17f, -0.3f},
                   {-0.17f, -0.39f},
                   {-0.29f, -0.39f},
                   {-0.29f, -0.5f},
                   {0, -0.5f}},
                  0.09f, kGold, 0.015f);
    });
}

void SilverKey(Builder& m) {
    m.finish() = {.Glow = 0.25f, .Gloss = 1};
    m.Group(Turn(0, 0, 40), [&] {
        KeyShaft(m, kSilver);
        m.Torus(0.2f, 0.085f, kSilver).AlongZ().At(0, 0.34f, 0);
        m.Box({0.25f, 0.11f, 0.1f}, kSilver).At(-0.14f, -0.47f, 0);
        m.Box({0.19f, 0.11f, 0.1f}, kSilver).At(-0.11f, -0.28f, 0);
    });
}

void CardKey(Builder& m) {
    m.Extrude(CardOutline(1.05f, 0.68f, 0.1f), 0.08f, kRed, 0.02f).Gloss().Glow(0.3f);
    // Deeper than the card by 0.01 and narrower by as much, so it stands 0.005 proud on both faces
    // without showing past the ends.
    m.Box({1.04f, 0.12f, 0.09f}, kTyre, 0).At(0, 0.17f, 0).Decal();
    m.Extrude(CardOutline(0.24f, 0.2f, 0.04f), 0.11f, kGold, 0.01f).At(0.27f, -0.1f, 0).Thin();
    for (const float x : {-0.1f, -0.28f})
        m.Extrude(ChevronOutline(0.12f), 0.09f, kWhite, 0).Turn(0, 0, 90).At(x, -0.1f, 0).Glow().Decal();
}

void Star(Builder& m) {
    FacetedStar(m, Color::Hex(0xFFA010), Color::Hex(0xFFCF1F), 0.8f);
}

void EmptyStar(Builder& m) {
    FacetedStar(m, Color::Hex(0x5C5694), Color::Hex(0x625C9E), 0.2f);
}

void UpgradeCard(Builder& m) {
    m.Extrude(CardOutline(0.82f, 1.1f, 0.1f), 0.06f, kCream, 0.015f).Glow(0.4f);
    m.Extrude(CardOutline(0.68f, 0.96f, 0.06f), 0.07f, Paint::Gradient(kBlue, kGlass, -0.5f, 0.5f), 0)
        .Glow(0.6f)
        .Decal();
    m.Extrude(StarOutline(10, 0.32f, 0.22f), 0.075f, Lighter(kGlass, 0.5f), 0).At(0, 0.13f, 0).Glow().Decal();
    for (const float y : {-0.24f, -0.37f})
        m.Extrude(ChevronOutline(0.2f), 0.1f, Color::Hex(0xA2F03C), 0).Scale(1, 0.7f, 1).At(0, y, 0).Glow(0.6f).Thin();
    // Just in front of the star, whose front is at 0.0375.
    m.Mount("picture", At(0, 0.13f, 0.04f));
}

void Ticket(Builder& m) {
    Outline paper;
    // The second pass negates both coordinates, which is a half turn and not a mirror image. The
    // outline therefore keeps its direction: after (0.55, 0.3) it goes on from (-0.55, 0.3) down
    // the other side.
    for (const float side : {1.f, -1.f}) {
        paper.push_back(Vec2{0.55f, -0.3f} * side);
        for (const Vec2 notch : Arc(0.11f, 270, 90, 5))
            paper.push_back((Vec2{0.55f, 0} + notch) * side);
        paper.push_back(Vec2{0.55f, 0.3f} * side);
    }
    m.Group(Turn(0, 0, -14), [&] {
        m.Extrude(paper, 0.05f, kGold, 0.01f).Glow(0.4f);
        m.Extrude(CardOutline(0.7f, 0.44f, 0.06f), 0.06f, kAlienPink, 0).Glow(0.4f).Decal();
        m.Extrude(StarOutline(5, 0.19f, 0.09f), 0.08f, kWhite, 0).Glow().Thin();
    });
}

// Plump: its outline shrinks toward either face.
void Heart(Builder& m) {
    std::vector<Path> rings;
    // Stops short of 90, where the outline would shrink to a point. At 0 the heart has its full
    // size of 0.52 in the middle plane; at 78 it is down to about 0.11, at a depth of 0.215.
    for (const float latitude : {-78.f, -55.f, -28.f, 0.f, 28.f, 55.f, 78.f}) {
        Path& ring = rings.emplace_back();
        for (const Vec2 point : HeartOutline(0.52f * CosDeg(latitude)))
            ring.push_back({point.x, point.y, 0.22f * SinDeg(latitude)});
    }
    m.Skin(rings, Color::Hex(0xFF3358)).Gloss().Glow(0.35f);
    m.Sphere({0.09f, 0.055f, 0.03f}, kWhite).Turn(0, 0, -35).At(0.22f, 0.22f, 0.18f).Glow().Decal();
}

void Turbo(Builder& m) {
    m.Extrude(BoltOutline(0.58f), 0.2f, Paint::Gradient(Color::Hex(0x1FA0FF), Color::Hex(0x8CF4FF), -0.5f, 0.5f), 0.05f)
        .Scale(1.1f, 1, 1)
        .Gloss()
        .Glow(0.6f);
}

void Revive(Builder& m) {
    m.Group(Scale(0.72f), [&] { Heart(m); });
    m.Torus(0.19f, 0.04f, kGold).Turn(16, 0, 0).At(0, 0.47f, 0).Glow().Thin();
    m.Mirror([&] {
        for (int feather = 0; feather < 3; ++feather) {
            const float length = 0.26f - feather * 0.045f;
            // Each feather is shifted by its own half length, so it turns about its root and not
            // its middle. The three are 0.26, 0.215 and 0.17 in half length, at rolls of 42, 12
            // and -18 degrees.
            m.Group(At(0.24f, 0.02f, -0.05f).Turn(0, 0, 42.f - feather * 30),
                    [&] { m.Sphere({length, 0.085f, 0.05f}, kWhite).At(length, 0, 0).Glow(0.5f); });
        }
    });
}

void Canister(Builder& m) {
    m.finish().Gloss = 1;
    m.Extrude({{-0.36f, -0.48f}, {0.36f, -0.48f}, {0.36f, 0.14f}, {0.16f, 0.34f}, {-0.36f, 0.34f}}, 0.34f, kRed, 0.06f);
    // The body is 0.34 deep, the braces 0.38, the disc 0.41 and the flame 0.42, so each shows over
    // the last on both sides.
    for (const float roll : {42.f, -42.f})
        m.Box({0.66f, 0.08f, 0.38f}, Darker(kRed, 0.18f), 0.025f).Turn(0, 0, roll).At(0, -0.11f, 0).Ink(0);
    Collar(m, {0, -0.11f, 0}, 0.16f, 0.41f, kYellow).Thin();
    m.Extrude(FlameOutline(0.125f), 0.42f, kTyre, 0).At(0, -0.11f, 0).Decal();
    m.Tube({{-0.29f, 0.3f, 0}, {-0.26f, 0.47f, 0}, {0.02f, 0.47f, 0}, {0.08f, 0.3f, 0}}, 0.048f, kRed);
    // The roll sets the spout square to the body's cut corner, which slopes at 45 degrees from
    // (0.36, 0.14) to (0.16, 0.34).
    m.Cylinder(0.095f, 0.2f, kYellow).Turn(0, 0, -45).At(0.31f, 0.29f, 0);
}

} // namespace gm::models::items
