/*
 * Builds a pair of jaws about a hinge. Trace turns a Contour into one U-shaped line and Stack
 * skins several such lines into a surface; shell, lip, gums and teeth all start from Trace, which
 * keeps them aligned when a jaw changes size. Each half is modelled as an upper jaw, with its
 * ridge up and its teeth down, and DrawJaws flips the lower one. The surfaces are handed over as
 * generators that choose their number of steps from the Cut they are given.
 */
#include "content/models/cars/parts/jaws.h"

#include <algorithm>

#include "content/models/cars/car_parts.h"

namespace gm::models::cars {

namespace {

constexpr float kHingeGap = 0.06f;
constexpr float kSkullDepth = 0.4f; // how far a jaw reaches behind its hinge
constexpr float kLipRadius = 0.1f;
constexpr float kGumLine = 0.19f; // how far inside the edge the teeth stand
constexpr float kToothSplay = 15; // degrees outward, so that teeth show from above

// A level slice through a jaw.
struct Contour {
    float Spread = 1; // 1 at the jaw's edge, 0 along its ridge
    float Rise = 0;   // as a share of the jaw's height
    float Inset = 0;
    float Lift = 0;
};

// The U-shaped line of a contour, from behind the right hinge round the nose to behind the left.
Path Trace(const Jaws& jaws, const Jaw& jaw, Contour contour, int noseSteps) {
    const float straight = jaws.Straight * jaws.Length;
    // Spread scales the line towards the middle, while Inset moves it by a fixed distance. With
    // Spread 0 the inset has to be 0 too, or the half-width turns negative and the two sides swap
    // over.
    const float nose = (jaws.Length - straight) * contour.Spread - contour.Inset;
    const auto point = [&](float across, float z) {
        const float along = std::max(z, 0.f) / jaws.Length;
        const float halfWidth =
            LerpUnclamped(jaws.HalfWidth, jaws.TipHalfWidth, along) * contour.Spread - contour.Inset;
        return Vec3{across * halfWidth, LerpUnclamped(jaw.Height, jaw.TipHeight, along) * contour.Rise + contour.Lift,
                    z};
    };

    // The back edge slopes: it lies 0.4 behind the hinge at Rise 0 but only 0.08 at Rise 1.
    const float back = -kSkullDepth * (1 - contour.Rise * contour.Rise * 0.8f);
    Path line{point(0.95f, back)};
    for (int i = 0; i <= 2 * noseSteps; ++i) {
        const Vec2 round = Squircle(90.f * i / noseSteps, jaws.NoseSquareness);
        line.push_back(point(round.x, straight + round.y * nose));
    }
    line.push_back(point(-0.95f, back));
    return line;
}

Surface Stack(const Jaws& jaws, const Jaw& jaw, const std::vector<Contour>& contours, const Cut& cut, Ends ends) {
    // The division rounds up: 8 sides give 3 steps. The rings share this number, so each has 2 *
    // noseSteps + 3 points and they pair up one to one.
    const int noseSteps = std::max(2, (cut.Sides(jaws.HalfWidth) + 2) / 3);
    std::vector<Path> rings;
    for (const Contour contour : contours)
        rings.push_back(Trace(jaws, jaw, contour, noseSteps));
    Surface surface = surfaces::Skin(rings, ends);
    surface.CreaseAngle = 100;
    return surface;
}

void Shell(Builder& m, const Jaws& jaws, const Jaw& jaw) {
    const auto generate = [=](const Cut& cut) {
        const int steps = std::max(2, (cut.Sides(jaw.Height) + 3) / 4);
        std::vector<Contour> contours;
        for (int i = 0; i <= steps; ++i) {
            // Goes from the edge (Spread 1, Rise 0) to the ridge (Spread 0, Rise 1), where the
            // ring folds into a line along the middle.
            const Vec2 arch = Squircle(90.f * i / steps, jaws.Squareness);
            contours.push_back({.Spread = arch.x, .Rise = arch.y});
        }
        return Stack(jaws, jaw, contours, cut, Ends::Capped);
    };
    m.Custom(generate, jaw.Skin);
}

void Lip(Builder& m, const Jaws& jaws, const Jaw& jaw) {
    const auto generate = [=](const Cut& cut) {
        std::vector<Contour> contours;
        // Positive x becomes a negative inset, so the roll bulges 0.1 out past the edge. Going 10
        // degrees beyond a half circle at both ends tucks its borders about 0.017 inside.
        for (const Vec2 point : Arc(kLipRadius, 100, -100, cut.Level == Detail::Fine ? 6 : 3)) {
            contours.push_back({.Inset = -point.x, .Lift = point.y});
        }
        return Stack(jaws, jaw, contours, cut, Ends::Open);
    };
    m.Custom(generate, jaw.Lip.value_or(Darker(jaw.Skin, 0.15f))).FootShade(0).NoShadow().Ink(0.8f);
}

void Gums(Builder& m, const Jaws& jaws, const Jaw& jaw) {
    constexpr float kPalate = -0.04f;
    const auto generate = [=](const Cut& cut) {
        const Contour edge{.Inset = 0.01f, .Lift = -kLipRadius};
        const Contour ridge{.Inset = kGumLine, .Lift = -0.17f};
        const Contour palate{.Inset = 2 * kGumLine, .Lift = kPalate};
        Surface surface = Stack(jaws, jaw, {edge, ridge, palate, {.Spread = 0, .Lift = kPalate}}, cut, Ends::Open);
        // A hollow sheet has no inside to go by: the palate must face the other jaw.
        float upward = 0;
        for (const Surface::Face& face : surface.Faces)
            upward += surface.AreaNormal(face).y;
        if (upward > 0)
            surface.TurnInsideOut();
        return surface;
    };
    m.Custom(generate, Paint::Split(jaws.Mouth.Gum, jaws.Mouth.Inside, kPalate - 0.01f)).Decal().Matte().Glow(0.35f);
}

// The place a share of the way along a line, turned so that +X points out of the mouth.
Pose PlaceAlong(const Path& line, float share) {
    float left = 0;
    for (size_t i = 1; i < line.size(); ++i)
        left += (line[i] - line[i - 1]).Length() * share;
    size_t i = 1;
    // Stops at the last segment, so a share of 1 or a rounding error cannot run off the end. The
    // line needs at least two points.
    for (; i + 1 < line.size() && left > (line[i] - line[i - 1]).Length(); ++i)
        left -= (line[i] - line[i - 1]).Length();
    const Vec3 ahead = (line[i] - line[i - 1]).Normalized();
    // This holds because Trace runs from right to left round the nose; a line in the other
    // direction would turn +X into the mouth.
    return At(line[i - 1] + ahead * left).Turn(Quat::LookRotation(ahead));
}

void Tooth(Builder& m, const Jaws& jaws) {
    const float length = jaws.Teeth.Length, radius = length * jaws.Teeth.Plumpness;
    m.finish() = {.Ink = 0.65f, .Glow = 0.45f, .FootShade = 0};
    if (jaws.Teeth.Square) {
        m.Box({radius * 1.2f, length, radius * 2}, jaws.Mouth.Teeth).At(0, -length / 2, 0).NoShadow();
    } else {
        m.Spike(radius, length * 1.05f, jaws.Mouth.Teeth).Turn(0, 0, 180 + kToothSplay).NoShadow();
    }
}

void Teeth(Builder& m, const Jaws& jaws, bool upper) {
    constexpr float kFirst = 0.16f; // the corners of the mouth are bare
    // The upper jaw serves for both rows: at Rise 0 its heights drop out, and length and width
    // come from `jaws`. The fixed 12 steps keep the teeth in the same places at any level of
    // detail.
    const Path line = Trace(jaws, jaws.Upper, {.Inset = kGumLine - 0.04f, .Lift = -0.06f}, 12);
    const int count = jaws.Teeth.Count - (upper ? 0 : 1);
    // Both rows use the upper row's spacing. For 9 teeth it is 0.085: the upper ones stand -4 to 4
    // steps from the middle, the 8 lower ones -3.5 to 3.5, and so in the gaps.
    const float spacing = (1 - 2 * kFirst) / (jaws.Teeth.Count - 1);
    for (int i = 0; i < count; ++i) {
        const float fromMiddle = i - (count - 1) / 2.f;
        // In an even row the distances are halves and get cut down, 0.5 to 0 and 1.5 to 1. A Fang
        // of -1 matches no tooth.
        const bool fang = upper && static_cast<int>(std::abs(fromMiddle)) == jaws.Teeth.Fang;
        const float size = (0.72f + 0.33f * CosDeg(180 * fromMiddle / count)) * (upper ? 1 : 0.88f) * (fang ? 1.3f : 1);
        m.Group(PlaceAlong(line, 0.5f + fromMiddle * spacing).Scale(size), [&] { Tooth(m, jaws); });
    }
}

void Half(Builder& m, const Jaws& jaws, const Jaw& jaw, bool upper) {
    Shell(m, jaws, jaw);
    Lip(m, jaws, jaw);
    Gums(m, jaws, jaw);
    Teeth(m, jaws, upper);
}

void Tongue(Builder& m, const Jaws& jaws) {
    const float width = jaws.TipHalfWidth, length = jaws.Length * jaws.Underbite;
    const auto lobe = [&](float halfWidth, float x) {
        m.Dome({halfWidth, 0.24f, length * 0.34f}, jaws.Mouth.Tongue)
            .At(x, 0.03f, length * 0.42f)
            .Thin()
            .Glow(0.3f)
            .NoShadow();
    };
    if (m.fine()) {
        m.Mirror([&] { lobe(width * 0.33f, width * 0.17f); });
    } else {
        lobe(width * 0.48f, 0);
    }
}

void HingeBolts(Builder& m, const Jaws& jaws) {
    m.Mirror([&] {
        m.Cylinder(0.36f, 0.3f, kSteel).AlongX().At(jaws.HalfWidth + 0.05f, 0, 0.05f).NoShadow();
        m.Cylinder(0.17f, 0.2f, kIron).AlongX().At(jaws.HalfWidth + 0.19f, 0, 0.05f).Sides(6).Thin();
    });
}

} // namespace

void DrawJaws(Builder& m, const Jaws& jaws) {
    // A changed copy, so that the shell, lip, gums and teeth of the lower jaw all follow the
    // underbite and the extra 5% of width.
    Jaws lower = jaws;
    lower.Length *= jaws.Underbite;
    lower.HalfWidth *= 1.05f;
    lower.TipHalfWidth *= 1.05f;

    m.Group(At(jaws.Hinge), [&] {
        const Vec3 throat{jaws.HalfWidth * 0.84f, std::min(0.3f + jaws.Length * 0.08f, jaws.Lower.Height),
                          jaws.Length * 0.27f};
        m.Sphere(throat, Darker(jaws.Mouth.Inside, 0.35f)).At(0, 0.1f, 0.05f).Decal().Matte().Glow(0.5f).Density(0.7f);
        if (jaws.Bolted)
            HingeBolts(m, jaws);

        m.Part(part::kUpperJaw, At(0, kHingeGap, 0).Turn(-jaws.Upper.Gape, 0, 0), [&] {
            Half(m, jaws, jaws.Upper, true);
            if (jaws.Upper.Trim)
                jaws.Upper.Trim(m);
        });
        m.Part(part::kLowerJaw, At(0, -kHingeGap, 0).Turn(jaws.Lower.Gape, 0, 0), [&] {
            // Only the half is flipped, which turns its teeth up; the tongue and the trim are
            // drawn the right way up, outside this group.
            m.Group(Pose().Scale(1, -1, 1), [&] { Half(m, lower, jaws.Lower, false); });
            Tongue(m, jaws);
            if (jaws.Lower.Trim)
                jaws.Lower.Trim(m);
        });
    });
}

} // namespace gm::models::cars
