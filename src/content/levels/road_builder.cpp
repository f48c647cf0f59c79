// Roads: sandy verges, asphalt with patches, edge lines, dashes, zebra crossings and striped kerbs.

#include "content/levels/road_builder.h"

#include <algorithm>

#include "content/levels/painter.h"
#include "content/levels/road_corners.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"

namespace gm::levels {
namespace {

using namespace palette;

constexpr Color kLine = Color::Hex(0xF4F2FF);
constexpr Color kDash = Color::Hex(0xFFD83A);
constexpr float kLift = 0.004f; // between one road and the next, so that the later one covers the crossing
constexpr float kKerbWidth = 0.55f;
constexpr float kKerbHeight = 0.22f; // low enough to drive over
constexpr int kKerbStripe = 2;       // samples a stripe
constexpr int kDashLength = 3, kDashGap = 3;
constexpr float kInsideReach = 0.95f; // of a bend's radius, the farthest a strip reaches toward its middle

struct Layers {
    float Verge, Asphalt, Patch, Marking;
};

Layers LayersOf(int road) {
    const float lift = road * kLift;
    return {0.02f + lift, 0.05f + lift, 0.058f + lift, 0.066f + lift};
}

// A block of kerb from its inner edge, a to b, to its outer edge.
void KerbPiece(Painter& paint, Vec3 a, Vec3 b, Vec3 outerA, Vec3 outerB, Color color) {
    const Vec3 up = Vec3::Up * kKerbHeight;
    paint.Quad(a + up, outerA + up, outerB + up, b + up, color);
    const Vec3 out = (outerA - a).Normalized();
    paint.Quad(outerA, outerA + up, outerB + up, outerB, color, out);
    paint.Quad(a, a + up, b + up, b, color, -out);
}

class RoadPainter {
public:
    RoadPainter(const Terrain& terrain, int road, Mesh& flat, Mesh& kerbs)
        : _terrain(terrain), _line(terrain.Roads()[road]), _road(road), _flat{flat}, _kerbs{kerbs, 0.55f} {}

    void Strip(int i, float from, float to, float lift, Color color) {
        _flat.Quad(At(i, from, lift), At(i, to, lift), At(i + 1, to, lift), At(i + 1, from, lift), color);
    }

    // How far the sample's point at an offset lies from the other roads' edges.
    float Clear(int i, float offset) const { return _terrain.FromRoad(_line.Side(i, offset), _road); }

    void Kerb(int i, float side, Color color) {
        const float inner = side * _line.HalfWidth, outer = side * (_line.HalfWidth + kKerbWidth);
        KerbPiece(_kerbs, At(i, inner, 0), At(i + 1, inner, 0), At(i, outer, 0), At(i + 1, outer, 0), color);
    }

    const RoadLine& line() const { return _line; }
    const Terrain& terrain() const { return _terrain; }
    Painter& Flat() { return _flat; }

    Vec3 At(int i, float offset, float lift) const {
        const Vec2 point = _line.Side(i, Reach(i, offset));
        return _terrain.OnGround(point) + Vec3::Up * lift;
    }

private:
    // On the inside of a bend tighter than the road is wide, the strips stop short of the bend's middle, where they
    // would cross over and poke out beyond the turn in a spike of verge.
    float Reach(int i, float offset) const {
        const int before = std::max(i - 1, 0), after = std::min(i + 1, _line.Count() - 1);
        if (after == before)
            return offset;
        const float bend = Cross(_line.Ahead[before], _line.Ahead[after]) / ((after - before) * _line.Spacing);
        if (offset * bend <= 0)
            return offset; // the outside of the bend, or straight
        const float most = kInsideReach / std::abs(bend);
        return std::clamp(offset, -most, most);
    }

    const Terrain& _terrain;
    const RoadLine& _line;
    int _road;
    Painter _flat;
    Painter _kerbs;
};

void PaintSurface(RoadPainter& paint, const Layers& y, const models::scenery::Biome& biome) {
    const RoadLine& line = paint.line();
    const float verge = line.HalfWidth + kKerbWidth + Terrain::kVerge;
    for (int i = 0; i + 1 < line.Count(); ++i) {
        paint.Strip(i, -verge, verge, y.Verge, biome.Verge);
        paint.Strip(i, -line.HalfWidth, line.HalfWidth, y.Asphalt, biome.Road);
    }
}

// Where a road turns sharply between two samples, the strips' straight edges cut across the outside of the bend and
// a notch of verge shows in the asphalt: a disc of asphalt, and one of verge under it, round the turn fill it out.
void RoundSharpBends(RoadPainter& paint, const Layers& y, const models::scenery::Biome& biome) {
    constexpr float kSharp = 0.97f; // the cosine of the turn over two samples, about 14 degrees
    constexpr int kSides = 16;
    const RoadLine& line = paint.line();
    const float verge = line.HalfWidth + kKerbWidth + Terrain::kVerge;
    for (int i = 1; i + 1 < line.Count(); ++i) {
        if (Dot(line.Ahead[i - 1], line.Ahead[i + 1]) > kSharp)
            continue;
        const Vec2 middle = line.Points[i];
        for (const auto& [radius, lift, color] :
             {std::tuple{verge, y.Verge, biome.Verge}, std::tuple{line.HalfWidth, y.Asphalt, biome.Road}}) {
            const Vec3 centre = paint.terrain().OnGround(middle) + Vec3::Up * lift;
            const auto rim = [&](int k) {
                const float angle = 2 * kPi * k / kSides;
                const Vec2 at = middle + Vec2{std::cos(angle), std::sin(angle)} * radius;
                return paint.terrain().OnGround(at) + Vec3::Up * lift;
            };
            for (int k = 0; k < kSides; ++k)
                paint.Flat().Quad(centre, rim(k), rim(k + 1), centre, color);
        }
    }
}

// Darker mends in the asphalt, a few samples long, never across the middle.
void PaintPatches(RoadPainter& paint, const Layers& y, const models::scenery::Biome& biome, uint32_t seed) {
    const RoadLine& line = paint.line();
    RandomStream random(seed);
    for (int i = random.Range(4, 20); i + 4 < line.Count(); i += random.Range(14, 30)) {
        const float side = random.Chance(0.5f) ? 1.f : -1.f;
        const float from = side * random.Range(0.8f, 1.6f), to = from + side * random.Range(1.f, 2.2f);
        const Color color = random.Chance(0.5f) ? Darker(biome.Road, 0.12f) : Lighter(biome.Road, 0.08f);
        for (int k = 0, length = random.Range(2, 4); k < length; ++k)
            paint.Strip(i + k, from, to, y.Patch, color);
    }
}

// Round iron covers in one lane, now and then, with a rim and bars.
void PaintManholes(RoadPainter& paint, const Layers& y, const models::scenery::Biome& biome, uint32_t seed) {
    constexpr int kRim = 10;
    constexpr float kRadius = 0.55f;
    const RoadLine& line = paint.line();
    RandomStream random(seed * 31u + 7);
    for (int i = random.Range(10, 40); i + 2 < line.Count(); i += random.Range(35, 70)) {
        const float lane = (random.Chance(0.5f) ? 1.f : -1.f) * line.HalfWidth * 0.5f;
        const Vec3 middle = paint.At(i, lane, y.Patch + 0.002f);
        const auto rim = [&](int k, float radius) {
            const float angle = k * 2 * kPi / kRim;
            return middle + Vec3{std::cos(angle), 0, std::sin(angle)} * radius;
        };
        for (int k = 0; k < kRim; ++k) {
            paint.Flat().Quad(middle, rim(k, kRadius), rim(k + 1, kRadius), middle, Darker(biome.Road, 0.25f));
            paint.Flat().Quad(middle + Vec3::Up * 0.001f, rim(k, kRadius * 0.75f) + Vec3::Up * 0.001f,
                              rim(k + 1, kRadius * 0.75f) + Vec3::Up * 0.001f, middle + Vec3::Up * 0.001f,
                              Darker(biome.Road, 0.12f));
        }
    }
}

void PaintMarkings(RoadPainter& paint, const Layers& y, const RoadSpec& spec) {
    const RoadLine& line = paint.line();
    const float edge = line.HalfWidth - 0.7f;
    for (int i = 0; i + 1 < line.Count(); ++i) {
        const float middle = paint.Clear(i, 0);
        if (spec.Dashes && middle > 4.2f && i % (kDashLength + kDashGap) < kDashLength)
            paint.Strip(i, -0.15f, 0.15f, y.Marking, kDash);
        for (const float side : {-1.f, 1.f}) {
            if (paint.Clear(i, side * line.HalfWidth) > 0.9f)
                paint.Strip(i, side * edge - 0.09f, side * edge + 0.09f, y.Marking, kLine);
        }
        if (spec.Crossings && middle > 1.2f && middle < 3.6f) {
            for (float o = -line.HalfWidth + 1.2f; o + 0.62f < line.HalfWidth - 1.1f; o += 1.15f)
                paint.Strip(i, o, o + 0.62f, y.Marking, kLine);
        }
    }
}

Color StripeOf(int piece) {
    return (piece / kKerbStripe) % 2 == 0 ? kKerb : kWhite;
}

void PaintKerbs(RoadPainter& paint, const std::array<std::vector<bool>, 2>& kerbed) {
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < std::ssize(kerbed[side]); ++i) {
            if (kerbed[side][i])
                paint.Kerb(i, side == 0 ? -1.f : 1.f, StripeOf(i));
        }
    }
}

// The corner's asphalt is filled in from a point inside the crossing, under the markings; its kerb follows the arc.
void PaintCorner(const Terrain& terrain, const RoadCorner& corner, Mesh& flat, Mesh& kerbs,
                 const models::scenery::Biome& biome) {
    Painter asphalt{flat}, kerb{kerbs, 0.55f};
    const auto at = [&](Vec2 point, float lift) { return terrain.OnGround(point) + Vec3::Up * lift; };
    const Vec3 inside = at(corner.Inside, LayersOf(0).Asphalt + kLift * 0.5f);
    for (size_t k = 0; k + 1 < corner.Arc.size(); ++k) {
        const Vec2 a = corner.Arc[k], b = corner.Arc[k + 1];
        const Vec3 lifted = Vec3::Up * (inside.y - terrain.Height(a));
        asphalt.Quad(inside, at(a, 0) + lifted, at(b, 0) + lifted, inside, biome.Road);
        const Vec2 across = (b - a).Normalized(), outward{across.y, -across.x};
        const float away = Dot(outward, a - corner.Inside) > 0 ? kKerbWidth : -kKerbWidth;
        if (!corner.Kerbed[k])
            continue;
        KerbPiece(kerb, at(a, 0), at(b, 0), at(a + outward * away, 0), at(b + outward * away, 0),
                  StripeOf(static_cast<int>(k) / 2)); // the arc's pieces are half as long
    }
}

void Show(Node& node, Mesh mesh, bool outlined) {
    auto& renderer = node.Add<MeshRenderer>(ShareDrawnOnly(std::move(mesh)));
    renderer.Shadows = ShadowCasting::Off;
    renderer.Outlined = outlined;
}

} // namespace

void BuildRoads(Node& parent, const Terrain& terrain, const LevelFile& level, const models::scenery::Biome& biome) {
    Mesh flat, kerbs;
    flat.Name = fmt::format("{}/roads", level.File);
    kerbs.Name = fmt::format("{}/kerbs", level.File);
    const KerbPlan kerbPlan = PlanKerbs(terrain);
    for (int road = 0; road < std::ssize(terrain.Roads()); ++road) {
        RoadPainter paint(terrain, road, flat, kerbs);
        const Layers y = LayersOf(road);
        PaintSurface(paint, y, biome);
        RoundSharpBends(paint, y, biome);
        PaintPatches(paint, y, biome, level.Heights.Seed + road);
        PaintManholes(paint, y, biome, level.Heights.Seed + road);
        PaintMarkings(paint, y, level.Roads[road]);
        PaintKerbs(paint, kerbPlan.Kerbed[road]);
    }
    for (const RoadCorner& corner : kerbPlan.Corners)
        PaintCorner(terrain, corner, flat, kerbs, biome);
    kerbs.ComputeOutlineNormals();
    Show(parent.AddChild("roads"), std::move(flat), false);
    Show(parent.AddChild("kerbs"), std::move(kerbs), true);
}

} // namespace gm::levels
