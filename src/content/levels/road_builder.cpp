// Roads: sandy verges, asphalt with patches, edge lines, dashes, zebra crossings and striped kerbs.

#include "content/levels/road_builder.h"

#include "content/levels/painter.h"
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

struct Layers {
    float Verge, Asphalt, Patch, Marking;
};

Layers LayersOf(int road) {
    const float lift = road * kLift;
    return {0.02f + lift, 0.05f + lift, 0.058f + lift, 0.066f + lift};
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
        const Vec3 a = At(i, inner, 0), b = At(i, outer, 0), c = At(i + 1, outer, 0), d = At(i + 1, inner, 0);
        const Vec3 up = Vec3::Up * kKerbHeight;
        _kerbs.Quad(a + up, b + up, c + up, d + up, color);
        const Vec3 out = (b - a).Normalized();
        _kerbs.Quad(b, b + up, c + up, c, color, out);
        _kerbs.Quad(a, a + up, d + up, d, color, -out);
    }

    const RoadLine& line() const { return _line; }

private:
    Vec3 At(int i, float offset, float lift) const {
        const Vec2 point = _line.Side(i, offset);
        return _terrain.OnGround(point) + Vec3::Up * lift;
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

void PaintKerbs(RoadPainter& paint) {
    const RoadLine& line = paint.line();
    for (int i = 0; i + 1 < line.Count(); ++i) {
        const Color color = (i / kKerbStripe) % 2 == 0 ? kKerb : kWhite;
        for (const float side : {-1.f, 1.f}) {
            if (paint.Clear(i, side * line.HalfWidth) > 0.35f && paint.Clear(i + 1, side * line.HalfWidth) > 0.35f)
                paint.Kerb(i, side, color);
        }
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
    for (int road = 0; road < std::ssize(terrain.Roads()); ++road) {
        RoadPainter paint(terrain, road, flat, kerbs);
        const Layers y = LayersOf(road);
        PaintSurface(paint, y, biome);
        PaintPatches(paint, y, biome, level.Heights.Seed + road);
        PaintMarkings(paint, y, level.Roads[road]);
        PaintKerbs(paint);
    }
    kerbs.ComputeOutlineNormals();
    Show(parent.AddChild("roads"), std::move(flat), false);
    Show(parent.AddChild("kerbs"), std::move(kerbs), true);
}

} // namespace gm::levels
