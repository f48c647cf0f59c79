// Seeded dressing: trees, bushes, tufts, flowers and props spread over the land, merged a patch at a time so that
// thousands of them cost a few draw calls, and whole patches are culled at once.

#include <map>

#include "content/levels/arrow_ways.h"
#include "content/levels/road_corners.h"
#include "content/levels/scenery_placer.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"

namespace gm::levels {
namespace {

using models::scenery::Family;
using models::scenery::Piece;

constexpr float kPatch = 24;   // units a side of one merged patch
constexpr float kRimBand = 26; // how far beyond the outline the rim's dressing grows
constexpr int kTriesEach = 12;
constexpr int kTriesEachBreakable = 60; // they keep to a narrow band by the road, which few random spots hit
constexpr std::string_view kBreakable = "breakable"; // the object kind that breakable dressing is built as
// Units either side of the straight way between the places that the mission arrow sends a car to, kept clear of
// trees, so that no clump of them closes a way and a car pressed against the edge of one turns free along it.
constexpr float kLaneHalfWidth = 2;

// What grows in one patch, merged only once the whole land is laid out, so that one patch's triangles are in memory at
// a time.
struct Patch {
    struct Placed {
        const models::Model* Model;
        Mat4 Pose;
        bool CastsShadow;
    };
    std::vector<Placed> Pieces;

    // Sized first, so that no mesh keeps spare room.
    Mesh Merge(bool shadows) const {
        Mesh merged;
        size_t vertices = 0, indices = 0;
        for (const Placed& placed : Pieces) {
            if (const Mesh* mesh = Chosen(placed, shadows)) {
                vertices += mesh->Vertices.size();
                indices += mesh->Indices.size();
            }
        }
        merged.Vertices.reserve(vertices);
        merged.Indices.reserve(indices);
        for (const Placed& placed : Pieces) {
            if (const Mesh* mesh = Chosen(placed, shadows))
                merged.Append(*mesh, placed.Pose);
        }
        return merged;
    }

    static const Mesh* Chosen(const Placed& placed, bool shadows) {
        if (!shadows)
            return placed.Model->mesh().get();
        return placed.CastsShadow ? placed.Model->shadowMesh().get() : nullptr;
    }
};

class Scatterer {
public:
    Scatterer(const LevelFile& level, const Terrain& terrain, std::vector<Keepout>& keepouts, Node& breakables)
        : _level(level),
          _terrain(terrain),
          _keepouts(keepouts),
          _corners(PlanKerbs(terrain).Corners),
          _ways(ArrowWays(level)),
          _breakables(breakables) {}

    // `stream` numbers the entries of its sort, breakable or not, and picks the entry's random numbers.
    void Spread(const ScatterSpec& spec, int index, int stream, Node& bodies) {
        std::vector<const Piece*> pieces;
        for (const std::string& name : spec.Models)
            pieces.push_back(&PieceFor(_level, name, spec.Line, fmt::format("scatter[{}]", index)));
        RandomStream random(spec.Seed * 7919u + stream);
        Vec2 low, high;
        _terrain.Bounds(spec.Outside ? kRimBand : 0, low, high);
        int placed = 0;
        if (spec.AtCorners && _corners.empty())
            return;
        const int most = spec.Count * (spec.Breakable ? kTriesEachBreakable : kTriesEach);
        for (int tries = 0; placed < spec.Count && tries < most; ++tries) {
            const Vec2 centre = CentreFor(spec, tries, random, low, high);
            if (!InBand(spec, centre))
                continue;
            Vec2 last = centre;
            for (int k = 0; k < spec.Clump && placed < spec.Count; ++k) {
                const Piece& piece = *pieces[random.Range(0, std::ssize(pieces))];
                const float scale = random.Range(spec.Size.x, spec.Size.y);
                const Vec2 spot = k == 0 ? centre : NextInClump(spec, piece, last, scale, random);
                if (!Fits(spec, piece, spot, scale))
                    break;
                const float yaw = YawFor(spec, spot, random.Range(0.f, 360.f));
                if (spec.Breakable)
                    PutBreakable(spec, index, piece, spot, yaw);
                else
                    Put(piece, spot, yaw, scale, bodies);
                last = spot;
                ++placed;
            }
        }
    }

    void Show(Node& parent) {
        for (auto& [key, patch] : _patches) {
            Node& node = parent.AddChild(fmt::format("patch_{}_{}", key.first, key.second));
            Mesh visible = patch.Merge(false);
            visible.Name = fmt::format("{}/dressing", _level.File);
            auto& renderer = node.Add<MeshRenderer>(ShareDrawnOnly(std::move(visible)), SeeThroughScenery());
            Mesh shadow = patch.Merge(true);
            if (shadow.Indices.empty())
                renderer.Shadows = ShadowCasting::Off;
            else
                renderer.ShadowMesh = ShareDrawnOnly(std::move(shadow));
        }
    }

private:
    // Anywhere in the box, or just outside the rounded kerb of a crossing, where props gather.
    Vec2 CentreFor(const ScatterSpec& spec, int tries, RandomStream& random, Vec2 low, Vec2 high) const {
        if (!spec.AtCorners)
            return {random.Range(low.x, high.x), random.Range(low.y, high.y)};
        const RoadCorner& corner = _corners[tries % _corners.size()];
        const Vec2 middle = corner.Arc[corner.Arc.size() / 2];
        return middle + (middle - corner.Inside).Normalized() * random.Range(1.5f, 3.5f) + random.InsideUnitCircle();
    }

    // Fences follow on end to end along the road; anything else gathers round.
    Vec2 NextInClump(const ScatterSpec& spec, const Piece& piece, Vec2 last, float scale, RandomStream& random) const {
        if (spec.Turn != ScatterSpec::Facing::Along)
            return last + random.InsideUnitCircle() * (piece.Radius * 2.2f);
        Vec2 nearest, ahead;
        _terrain.NearestOnRoad(last, nearest, ahead);
        return last + ahead * (piece.Radius * scale * 2.04f);
    }

    // Degrees. Fences run along the road, houses look at it, the rest is turned at random.
    float YawFor(const ScatterSpec& spec, Vec2 spot, float random) const {
        if (spec.Turn == ScatterSpec::Facing::Any)
            return random;
        Vec2 nearest, ahead;
        _terrain.NearestOnRoad(spot, nearest, ahead);
        if (spec.Turn == ScatterSpec::Facing::Along)
            return std::atan2(ahead.y, ahead.x) * -kRadToDeg;
        const Vec2 toward = nearest - spot;
        return std::atan2(toward.x, toward.y) * kRadToDeg;
    }

    bool InBand(const ScatterSpec& spec, Vec2 point) const {
        const float outside = _terrain.FromOutline(point);
        return spec.Outside ? outside > 1 && outside < kRimBand : outside < -1;
    }

    bool Fits(const ScatterSpec& spec, const Piece& piece, Vec2 spot, float scale) const {
        if (!InBand(spec, spot))
            return false;
        const float fromRoad = _terrain.FromRoad(spot) - Terrain::kVerge;
        if (fromRoad < spec.FromRoad.x + piece.Radius * scale * 0.5f || fromRoad > spec.FromRoad.y)
            return false;
        const float reach = piece.Radius * scale;
        if (IsTree(piece) && !spec.Breakable && IsOnAWay(spot, reach))
            return false;
        return std::ranges::none_of(_keepouts,
                                    [&](const Keepout& k) { return Distance(k.At, spot) < k.Radius + reach; });
    }

    // Only trees: houses and props line the roads, and the ways between checkpoints run along the roads past them.
    static bool IsTree(const Piece& piece) {
        return piece.Kind == Family::Plant && piece.Stops != models::scenery::Body::None;
    }

    bool IsOnAWay(Vec2 spot, float reach) const {
        return std::ranges::any_of(_ways,
                                   [&](const ArrowWay& way) { return FromWay(way, spot) < kLaneHalfWidth + reach; });
    }

    void Put(const Piece& piece, Vec2 spot, float yaw, float scale, Node& bodies) {
        const Vec3 foot = _terrain.OnGround(spot) + Vec3::Down * 0.05f;
        const Mat4 pose = Mat4::Compose(foot, Quat::Euler(0, yaw, 0), Vec3::One * scale);
        const models::Model& model = models::scenery::ModelOf(piece);
        Patch& patch = _patches[{FloorToInt(spot.x / kPatch), FloorToInt(spot.y / kPatch)}];
        patch.Pieces.push_back({&model, pose, piece.Kind != Family::Dressing});
        if (piece.Kind != Family::Dressing)
            _keepouts.push_back({spot, piece.Radius * scale});
        if (piece.Stops != models::scenery::Body::None) {
            Node& node = bodies.AddChild(std::string(piece.Name), foot);
            node.SetLocalEuler({0, yaw, 0});
            node.SetLocalScale(scale);
            AddBody(node, piece, scale);
        }
    }

    // Built whole through its object kind, to stand alone until something smashes it.
    void PutBreakable(const ScatterSpec& spec, int index, const Piece& piece, Vec2 spot, float yaw) {
        const ObjectKind* kind = FindObjectKind(kBreakable);
        const std::string place = fmt::format("{}:{}: scatter[{}]", _level.File, spec.Line, index);
        if (!kind)
            throw StartupError(fmt::format("{}: there is no object kind \"{}\"", place, kBreakable));
        Placement placement{.Kind = std::string(kBreakable),
                            .Position = _terrain.OnGround(spot),
                            .Yaw = yaw,
                            .Place = place,
                            .Options = {.What = Json::Kind::Object, .Line = spec.Line}};
        placement.Options.Items.push_back({.What = Json::Kind::Text, .Text = std::string(piece.Name), .Name = "model"});
        placement.GroundHeight = [terrain = &_terrain](Vec2 point) { return terrain->Height(point); };
        Node& node = _breakables.AddChild(fmt::format("{}_{}", piece.Name, _breakables.ChildCount()));
        node.SetPosition(placement.Position);
        node.SetEuler({0, yaw, 0});
        kind->Build(node, placement);
        _keepouts.push_back({spot, piece.Radius});
    }

    const LevelFile& _level;
    const Terrain& _terrain;
    std::vector<Keepout>& _keepouts;
    std::vector<RoadCorner> _corners;
    std::vector<ArrowWay> _ways;
    Node& _breakables;
    std::map<std::pair<int, int>, Patch> _patches;
};

} // namespace

void ScatterDressing(Node& parent, const LevelFile& level, const Terrain& terrain, std::vector<Keepout>& keepouts,
                     Node& breakables) {
    Scatterer scatterer(level, terrain, keepouts, breakables);
    Node& dressing = parent.AddChild("dressing");
    Node& bodies = dressing.AddChild("bodies");
    // Breakable entries are numbered apart, so that adding them to a file leaves the rest of its dressing drawn from
    // the same numbers.
    int streams[2] = {0, 0};
    for (int i = 0; i < std::ssize(level.Scatter); ++i)
        scatterer.Spread(level.Scatter[i], i, streams[level.Scatter[i].Breakable]++, bodies);
    scatterer.Show(dressing);
}

} // namespace gm::levels
