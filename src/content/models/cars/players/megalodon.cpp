/*
 * Shapes a shark car from a lofted hull and flat fins. Swept turns a few points into a fin
 * outline, and Tail and Body use it for the tail, back and side fins. Body paints the hull by
 * position, white below and blue above, and hangs the tail on it as a swaying part. Face trims the
 * upper jaw with eyes and nostrils.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kBack = Color::Hex(0x3B9BE8);
constexpr Color kFin = Darker(kBack, 0.15f);

// Fins are drawn from a few points, which the fine model rounds off.
Outline Swept(const Builder& m, const Path& leadingEdge, const Outline& rest) {
    Outline fin;
    // Only the leading edge is smoothed, so the corners in rest stay sharp. The points of rest
    // must carry on from the tip back towards the root, or the outline would cross itself. The z
    // of the path is dropped.
    for (const Vec3 point : SmoothPath(leadingEdge, m.fine() ? 3 : 1))
        fin.push_back(point.XY());
    fin.insert(fin.end(), rest.begin(), rest.end());
    return fin;
}

void Tail(Builder& m) {
    m.Profile(Swept(m, {{0.35f, 0}, {-0.25f, 1}, {-1.25f, 1.75f}}, {{-0.8f, 0.1f}, {-1.15f, -1}, {-0.3f, -0.62f}}),
              0.26f, kFin, 0.1f);
}

void Body(Builder& m) {
    const auto belly = [](Vec3 point) {
        // The white stops at y 1.35 as far back as z -1.2, then climbs: at z -3 it reaches 1.35 +
        // 1.8 * 0.35 = 1.98. This keeps some white on the tail end, whose underside has risen to
        // 1.75.
        return point.y < 1.35f - std::min(0.f, point.z + 1.2f) * 0.35f ? kWhite : kBack;
    };
    m.Loft({{-3, 0.12f, 1.75f, 2.15f},
            {-2.3f, 0.5f, 1.15f, 2.1f},
            {-1.2f, 1.05f, 0.6f, 2.35f},
            {-0.2f, 1.28f, 0.5f, 2.5f},
            {0.5f, 1.26f, 0.55f, 2.4f}},
           Paint::ByFace(belly), 2.3f);
    // The outline's points are z and y from the fin's position. Its root is sunk in the back, and
    // the last point dips to -0.1 because the hull falls away towards the tail.
    m.Profile(Swept(m, {{0.2f, 0}, {-0.2f, 0.95f}, {-0.8f, 1.6f}, {-1.6f, 1.85f}}, {{-1.27f, 0.95f}, {-1.4f, -0.1f}}),
              0.32f, kFin, 0.12f)
        .At(0, 2.2f, -0.6f);
    // The pivot is at 1.95, midway between the 1.75 and 2.15 of the last hull section, so the fin
    // swings about the end of the body.
    m.Part(part::kSway, At(0, 1.95f, -2.9f), [&] { Tail(m); });
    m.Mirror([&] {
        m.Extrude(Swept(m, {{0, 0.55f}, {0.85f, 0.12f}, {1.5f, -1}}, {{0.6f, -0.6f}, {0, -0.55f}}), 0.18f, kFin)
            .AlongZ()
            .At(1.05f, 1.55f, -0.45f)
            .Turn(0, 0, -6);
        // The gills step inwards from 1.13 to 1.08 as they go back, following the hull as it
        // narrows.
        m.Row(3, {1.13f, 1.95f, 0.05f}, {1.08f, 1.93f, -0.5f},
              [&](Vec3 at) { m.Box({0.1f, 0.5f, 0.08f}, kInk, 0).At(at).Turn(12, 0, 24).Decal(); });
        ExhaustPipe(m, {{0.45f, 1.1f, -1.7f}, {0.55f, 1.1f, -2.5f}}, 0.17f);
    });
}

void Face(Builder& m) {
    m.Mirror([&] {
        DrawEye(m, {.Position = {0.78f, 0.85f, 0.85f},
                    .Radius = 0.45f,
                    .Lid = kBack,
                    .Iris = Color::Hex(0x1D3C8F),
                    .Yaw = 37});
        m.Sphere({0.07f, 0.06f, 0.13f}, kInk).At(0.25f, 0.42f, 2.15f).Decal().FineOnly();
    });
}

} // namespace

// A shark on wheels.
CarDesign Megalodon() {
    // Exhaust matches the end of the pipe in Body, so the two have to move as a pair.
    return {
        .Body = Body,
        .Jaws =
            {.Hinge = {0, 1.35f, 0.55f},
             .Length = 2.55f,
             .HalfWidth = 1.27f,
             .TipHalfWidth = 1.05f,
             .Straight = 0.25f,
             .NoseSquareness = 1.9f,
             .Squareness = 2.3f,
             .Underbite = 0.84f,
             .Upper = {.Skin = kBack, .Lip = kWhite, .Height = 1.25f, .TipHeight = 0.95f, .Gape = 29, .Trim = Face},
             .Lower = {.Skin = kWhite, .Lip = Color::Hex(0xDBE9FF), .Height = 0.72f, .TipHeight = 0.55f, .Gape = 20},
             .Teeth = {.Count = 13, .Length = 0.56f, .Plumpness = 0.34f}},
        .Wheels = {.Hub = kWhite},
        .Axles = {{1.3f, 0.1f, 0.58f, 0.55f}, {1.15f, -1.6f, 0.66f, 0.6f}},
        .Fittings = {.Turret = {0, 2.48f, -0.15f},
                     .Ram = {1.35f, 1.25f, -0.7f},
                     .Exhaust = {0.55f, 1.1f, -2.5f},
                     .Gadgets = {{{0.7f, 2.15f, -1.1f}, {0.42f, 2.02f, -2}}}},
        .Tail = -2.7f,
    };
}

} // namespace gm::models::cars
