/*
 * Builds the point-and-face geometry of model parts from rings, profiles, outlines and paths. A
 * generator lays out rings of points, JoinRings walls up each neighbouring pair, and caps or
 * triangles close the ends. Lathe, RoundedBox, Loft, Tube and Torus go through Skin, which
 * measures the volume to find the outside; Extrusion and Plate wind their outline to the left
 * first instead. Skin sets a crease angle of its own, so a generator that wants another must set
 * it afterwards.
 */
#include "content/kit/model/surfaces.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/kit/model/pose.h"

namespace gm::models {

namespace {

// Even the walls of a three-sided tube, which meet at 120 degrees, stay below this.
constexpr float kAlwaysSmooth = 130;
constexpr float kBevelCrease = 58;     // a chamfer's corner meets its faces at 55 degrees
constexpr float kLoftNarrowing = 0.1f; // lofts lean in toward the top, as car bodies do

using Ring = std::vector<int>;

// The last point of a ring joins back to its first, and rings are matched index by index, so they
// need equal counts. Coinciding points come back from AddPoint as one index: a ring of radius zero
// shrinks to a tip, and the quads around it lose a corner and become triangles. A single ring
// yields indices but no faces, which is how Plate uses this.
std::vector<Ring> JoinRings(Surface& surface, const std::vector<Path>& paths) {
    std::vector<Ring> rings;
    for (const Path& path : paths) {
        Ring& ring = rings.emplace_back();
        for (const Vec3 point : path)
            ring.push_back(surface.AddPoint(point));
    }
    for (size_t i = 1; i < rings.size(); ++i) {
        const Ring& from = rings[i - 1];
        const Ring& to = rings[i];
        for (size_t j = 0; j < from.size(); ++j) {
            const size_t next = (j + 1) % from.size();
            surface.AddFace({from[j], from[next], to[next], to[j]});
        }
    }
    return rings;
}

// A fan from the first point, so the whole ring must be visible from there, as in a convex one.
// Five points give three triangles.
void Cap(Surface& surface, const Ring& ring) {
    for (size_t j = 2; j < ring.size(); ++j)
        surface.AddFace({ring[0], ring[j - 1], ring[j]}, true);
}

// Each face counts as a pyramid with its tip at the origin. The sum is positive when normals point
// outward, but it means something only for a closed surface.
float SignedVolume(const Surface& surface) {
    float volume = 0;
    for (const Surface::Face& face : surface.Faces)
        volume += Dot(surface.Centre(face), surface.AreaNormal(face));
    return volume / 3;
}

// Round shapes stay smooth however few sides they have.
float CreaseFor(int sides) {
    // The walls of a round shape meet at 360 / sides degrees, and the 4 is a margin above that:
    // six sides meet at 60 and get 64, while from eight sides up the 50 holds.
    return std::max(50.f, 360.f / sides + 4);
}

// The axis must have length 1. The test takes faces that look either way along it, to within about
// 0.8 degrees, and never clears a flag that is already set.
void FlattenFacesAlong(Surface& surface, Vec3 axis) {
    for (Surface::Face& face : surface.Faces) {
        face.Flat |= std::abs(Dot(surface.AreaNormal(face).Normalized(), axis)) > 0.9999f;
    }
}

// Positive when the way from a through b to c bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the signed area of the triangle, which WindLeft adds up.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// In a concave outline some triangles of the fan stick out, but they carry the opposite sign and
// cancel, so the sum still tells the direction.
void WindLeft(Outline& outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        area += Bend(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
}

// Ear clipping, shortest cut first: long slivers would flip over when a bevel moves their corners.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    // These are indices into the outline, and callers reuse them as indices into rings made from
    // the same outline.
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear bends left and has no other remaining point in or on its triangle. This holds only
    // for an outline that is wound to the left.
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const auto isInside = [&](int i) {
            const Vec2 p = outline[i];
            return std::ranges::count(corner, i) == 0 && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
        };
        return Bend(a, b, c) > 0 && std::ranges::none_of(left, isInside);
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // When no corner passes as an ear, the first one is cut. Each round thus removes one point
        // and the loop ends: six points give four triangles.
        size_t ear = 0;
        float shortest = kInfinity;
        for (size_t i = 0; i < left.size(); ++i) {
            const std::array<int, 3> corner = cornerAt(i);
            const float cut = Distance(outline[corner[0]], outline[corner[2]]);
            if (cut < shortest && isEar(corner)) {
                shortest = cut;
                ear = i;
            }
        }
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

// `inward` is the left side of an edge, so the outline must be wound left. A corner moves along
// its mitre by more than the distance, so that both edges move by exactly the distance: at a right
// angle the cosine is 0.707 and the corner moves 1.41 times as far. The limit of 0.35 stops that
// at about 2.9 times.
Path Inset(const Outline& outline, float distance, float z) {
    constexpr float kBluntestMitre = 0.35f; // keeps sharp tips from shooting through the shape
    const auto inward = [](Vec2 from, Vec2 to) { return Vec3{from.y - to.y, to.x - from.x, 0}.Normalized(); };
    Path ring;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 point = outline[i];
        const Vec3 before = inward(outline[(i + outline.size() - 1) % outline.size()], point);
        const Vec3 mitre = (before + inward(point, outline[(i + 1) % outline.size()])).Normalized();
        ring.push_back(Vec3{point.x, point.y, z} + mitre * (distance / std::max(Dot(mitre, before), kBluntestMitre)));
    }
    return ring;
}

// Calls `level(inset, offset)` for each ring of a slab with bevelled rims, from one face to the other.
void ForEachBevelLevel(float depth, float bevel, int steps, const auto& level) {
    // The angle runs from 90 down to 0 at the first face and back up at the second, so the
    // outermost rings are inset by the whole bevel. With depth 10, bevel 2 and one step the levels
    // are (2, -5), (0, -3), (0, 3) and (2, 5). It takes at least one step, since the angle is
    // divided by it.
    for (const float end : {-1.f, 1.f}) {
        for (int i = 0; i <= steps; ++i) {
            const float angle = 90.f * (end < 0 ? steps - i : i) / steps;
            level(bevel * (1 - CosDeg(angle)), end * (depth / 2 - bevel * (1 - SinDeg(angle))));
        }
    }
}

// Needs at least one value. With {1, 3, 2} and 0.75 the position is 1.5, halfway from 3 to 2,
// which gives 2.5. At 1 the next index is held to the last value.
float Spread(const std::vector<float>& values, float along) {
    const float position = along * (values.size() - 1);
    const size_t before = static_cast<size_t>(position);
    return LerpUnclamped(values[before], values[std::min(before + 1, values.size() - 1)], position - before);
}

// The radius is the length of `across` and `up`. The first point is not repeated at the end,
// because JoinRings closes the ring.
Path Circle(Vec3 centre, Vec3 across, Vec3 up, int sides) {
    Path ring;
    for (int j = 0; j < sides; ++j)
        ring.push_back(centre + across * CosDeg(360.f * j / sides) + up * SinDeg(360.f * j / sides));
    return ring;
}

} // namespace

// Takes a count of at least 2, because the step is the span divided by count - 1.
Outline Arc(float radius, float from, float to, int count) {
    Outline arc;
    for (int i = 0; i < count; ++i) {
        const float angle = LerpUnclamped(from, to, static_cast<float>(i) / (count - 1));
        arc.push_back({radius * CosDeg(angle), radius * SinDeg(angle)});
    }
    return arc;
}

// Sine for x and cosine for y make the star run clockwise from the top; WindLeft turns it round
// where that matters. Five tips give ten points, 36 degrees apart.
Outline StarOutline(int tips, float outerRadius, float innerRadius) {
    Outline star;
    for (int i = 0; i < 2 * tips; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        star.push_back({radius * SinDeg(180.f * i / tips), radius * CosDeg(180.f * i / tips)});
    }
    return star;
}

// Catmull-Rom, with the ends continued in a straight line.
Path SmoothPath(const Path& points, int steps) {
    if (points.size() < 3)
        return points;
    Path curve;
    // Each stretch emits its start but not its end, which the next one emits, so the last point is
    // added after the loop. Four points with 5 steps give 16.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1], chord = to - from;
        // The slope at a point is half the way between its two neighbours. The stretch before and
        // the stretch after use the same slope there, so the curve has no kink.
        const Vec3 leaving = i > 0 ? (to - points[i - 1]) * 0.5f : chord;
        const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) * 0.5f : chord;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(from + chord * t + ((leaving - chord) * (1 - t) - (arriving - chord) * t) * (t * (1 - t)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Vec2 Squircle(float degrees, float squareness) {
    const auto bulge = [&](float value) {
        // Values near zero are set to zero because the power would blow up a rounding error: 1e-7
        // at squareness 8 would become about 0.018. At 45 degrees, squareness 8 turns 0.707 into
        // 0.917.
        return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), 2 / squareness), value);
    };
    return {bulge(CosDeg(degrees)), bulge(SinDeg(degrees))};
}

namespace surfaces {

Surface Skin(const std::vector<Path>& rings, Ends ends) {
    Surface surface;
    surface.CreaseAngle = kBevelCrease;
    const std::vector<Ring> joined = JoinRings(surface, rings);
    const size_t wallFaces = surface.Faces.size();
    // The first cap is reversed so that it agrees with the walls. Both caps are added even for
    // open ends, because the volume test needs a closed surface.
    Cap(surface, Ring(joined.front().rbegin(), joined.front().rend()));
    Cap(surface, joined.back());
    if (SignedVolume(surface) < 0)
        surface.TurnInsideOut();
    // The caps were added after the walls, so cutting the list back to the wall count removes just
    // them.
    if (ends == Ends::Open)
        surface.Faces.resize(wallFaces);
    return surface;
}

// A profile may run up or down, as Skin settles the outside. A point at radius 0 closes the shape
// with a tip or a disc; otherwise that end stays open.
Surface Lathe(const Outline& profile, int sides) {
    std::vector<Path> rings;
    for (const Vec2 point : profile)
        rings.push_back(Circle({0, point.y, 0}, {0, 0, point.x}, {point.x, 0, 0}, sides));
    Surface surface = Skin(rings, Ends::Open);
    surface.CreaseAngle = CreaseFor(sides);
    FlattenFacesAlong(surface, {0, 1, 0});
    return surface;
}

Surface RoundedBox(Vec3 size, float bevel, int bevelSteps) {
    std::vector<Path> rings;
    ForEachBevelLevel(size.y, bevel, bevelSteps, [&](float inset, float y) {
        Path& ring = rings.emplace_back();
        // Each corner is a quarter circle about a centre one bevel in from both sides. With a
        // width of 10 and a bevel of 2 the centres lie at 3: the walls reach 5, and in the end
        // rings, where the arc's radius is 0, the corners merge into single points at 3.
        for (const float quarter : {0.f, 90.f, 180.f, 270.f}) {
            const float x = std::copysign(size.x / 2 - bevel, CosDeg(quarter + 45));
            const float z = std::copysign(size.z / 2 - bevel, SinDeg(quarter + 45));
            for (const Vec2 point : Arc(bevel - inset, quarter, quarter + 90, bevelSteps + 1)) {
                ring.push_back({x + point.x, y, z + point.y});
            }
        }
    });
    Surface surface = Skin(rings, Ends::Capped);
    for (const Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 0, 1}})
        FlattenFacesAlong(surface, axis);
    return surface;
}

// Winding comes first, since both Inset and Triangulate rely on it. The triangles are found once
// on the plain outline and used for both faces, in reverse order at the -Z end so that it looks
// outward.
Surface Extrusion(Outline outline, float depth, float bevel, int bevelSteps) {
    WindLeft(outline);
    std::vector<Path> paths;
    ForEachBevelLevel(depth, bevel, bevelSteps,
                      [&](float inset, float z) { paths.push_back(Inset(outline, inset, z)); });

    Surface surface;
    const std::vector<Ring> rings = JoinRings(surface, paths);
    for (const auto [a, b, c] : Triangulate(outline)) {
        surface.AddFace({rings.front()[c], rings.front()[b], rings.front()[a]}, true);
        surface.AddFace({rings.back()[a], rings.back()[b], rings.back()[c]}, true);
    }
    return surface;
}

Surface Plate(Outline outline) {
    WindLeft(outline);
    Surface surface;
    const Ring ring = JoinRings(surface, {Inset(outline, 0, 0)}).front();
    for (const auto [a, b, c] : Triangulate(outline))
        surface.AddFace({ring[a], ring[b], ring[c]}, true);
    return surface;
}

Surface Loft(const std::vector<Section>& sections, float squareness, int sides) {
    std::vector<Path> rings;
    for (const Section& section : sections) {
        Path& ring = rings.emplace_back();
        for (int j = 0; j < sides; ++j) {
            const Vec2 point = Squircle(90 + 360.f * j / sides, squareness);
            // Only the upper half leans in: a half width of 2 is still 2 at mid-height and 1.8 at
            // the top.
            const float halfWidth = section.HalfWidth * (1 - kLoftNarrowing * std::max(point.y, 0.f));
            ring.push_back(
                {point.x * halfWidth, LerpUnclamped(section.Bottom, section.Top, (point.y + 1) / 2), section.Z});
        }
    }
    Surface surface = Skin(rings, Ends::Capped);
    surface.CreaseAngle = 80;
    return surface;
}

// The path needs at least two points, because the position along it is divided by their count less
// one.
Surface Tube(const Path& path, const std::vector<float>& radii, int sides) {
    std::vector<Path> rings;
    Vec3 across;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 ahead = (path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]).Normalized();
        // The first direction must not lie along the path, or nothing would be left of it once its
        // part along `ahead` is taken out.
        if (i == 0)
            across = std::abs(ahead.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        // Carrying the last ring's direction along keeps the tube from twisting.
        across = (across - ahead * Dot(across, ahead)).Normalized();
        const float radius = Spread(radii, static_cast<float>(i) / (path.size() - 1));
        rings.push_back(Circle(path[i], across * radius, Cross(ahead, across) * radius, sides));
    }
    Surface surface = Skin(rings, Ends::Capped);
    surface.CreaseAngle = kAlwaysSmooth;
    return surface;
}

// `thickness` is the radius of the tube: radius 5 and thickness 1 leave a hole of radius 4. At 360
// degrees the first and last rings coincide and merge, so the ring closes without caps.
Surface Torus(float radius, float thickness, float arc, int segments, int sides) {
    std::vector<Path> rings;
    for (const Vec2 point : Arc(1, 90 - arc / 2, 90 + arc / 2, segments + 1)) {
        const Vec3 outward{point.x, 0, point.y};
        rings.push_back(Circle(outward * radius, outward * thickness, {0, thickness, 0}, sides));
    }
    Surface surface = Skin(rings, arc < 360 ? Ends::Capped : Ends::Open);
    surface.CreaseAngle = kAlwaysSmooth;
    return surface;
}

} // namespace surfaces

} // namespace gm::models
