#include "content/levels/ground_builder.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/game/layers.h"

namespace gm::levels {
namespace {

constexpr float kCell = 2;           // units between the ground's corners
constexpr float kViewMargin = 44;    // ground drawn beyond the outline, up the rim
constexpr float kColliderMargin = 6; // ground that can be driven on beyond it, up to the walls
constexpr float kWallHeight = 3, kWallDepth = 1, kWallThickness = 1.2f;

// Corners of a grid over a box, with heights; jittered a little so the ground is faceted, not tiled.
struct Grid {
    Vec2 Low;
    int Columns = 0, Rows = 0;
    std::vector<Vec3> Corners;

    Grid(const Terrain& terrain, float margin) {
        Vec2 high;
        terrain.Bounds(margin, Low, high);
        Columns = CeilToInt((high.x - Low.x) / kCell) + 1;
        Rows = CeilToInt((high.y - Low.y) / kCell) + 1;
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const float jitter = kCell * 0.22f;
                const Vec2 p = Low + Vec2{float(column), float(row)} * kCell +
                               Vec2{std::sin(column * 7.f + row * 3.f), std::sin(column * 5.f - row * 9.f)} * jitter;
                Corners.push_back(terrain.OnGround(p));
            }
        }
    }
    const Vec3& At(int column, int row) const { return Corners[row * Columns + column]; }
};

Color GroundColor(Vec3 at, const models::scenery::Biome& biome, uint32_t seed) {
    const Vec2 p{at.x, at.z};
    const float patches = SmoothStep(0.35f, 0.75f, ValueNoise(p * 0.09f, seed + 3));
    const float speckle = ValueNoise(p * 0.7f, seed + 5);
    const Color mottled = Lerp(biome.GroundLow, biome.GroundHigh, Clamp01(patches * 0.6f + speckle * 0.12f));
    return Lerp(mottled, palette::Darker(biome.GroundLow, 0.25f),
                SmoothStep(0.55f, 0.9f, ValueNoise(p * 0.23f, seed + 9)) * 0.5f);
}

void ShowGround(Node& node, const Terrain& terrain, const LevelFile& level, const models::scenery::Biome& biome) {
    const Grid grid(terrain, kViewMargin);
    Mesh mesh;
    mesh.Name = fmt::format("{}/ground", level.File);
    for (const Vec3& corner : grid.Corners) {
        mesh.AddVertex({.Position = corner,
                        .Normal = terrain.Normal({corner.x, corner.z}),
                        .Color = GroundColor(corner, biome, level.Heights.Seed)});
    }
    for (int row = 0; row + 1 < grid.Rows; ++row) {
        for (int column = 0; column + 1 < grid.Columns; ++column) {
            const auto index = [&](int c, int r) { return static_cast<uint32_t>(r * grid.Columns + c); };
            mesh.AddQuad(index(column, row), index(column, row + 1), index(column + 1, row + 1),
                         index(column + 1, row));
        }
    }
    auto& renderer = node.Add<MeshRenderer>(ShareDrawnOnly(std::move(mesh)));
    renderer.Shadows = ShadowCasting::Off;
    renderer.Outlined = false;
}

void AddGroundCollider(Node& node, const Terrain& terrain) {
    const Grid grid(terrain, kColliderMargin);
    CollisionMesh shape;
    for (int row = 0; row + 1 < grid.Rows; ++row) {
        for (int column = 0; column + 1 < grid.Columns; ++column)
            shape.AddQuad(grid.At(column, row), grid.At(column, row + 1), grid.At(column + 1, row + 1),
                          grid.At(column + 1, row));
    }
    node.Add<MeshCollider>(std::move(shape));
}

// The lowest and highest ground along a line.
Vec2 HeightsAlong(const Terrain& terrain, Vec2 a, Vec2 b) {
    constexpr int kSamples = 24;
    Vec2 range{1e9f, -1e9f};
    for (int i = 0; i <= kSamples; ++i) {
        const float height = terrain.Height(Lerp(a, b, i / float(kSamples)));
        range = {std::min(range.x, height), std::max(range.y, height)};
    }
    return range;
}

// One long box for each side of the outline: few colliders, as blasts see only the nearest few dozen. Each reaches
// below the lowest ground along its side, so that no car slips under where a road runs through it.
void AddWalls(Node& parent, const Terrain& terrain) {
    Node& walls = parent.AddChild("walls");
    const std::vector<Vec2>& outline = terrain.Outline();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vec2 middle = (a + b) * 0.5f, heights = HeightsAlong(terrain, a, b);
        Node& wall = walls.AddChild(fmt::format("wall_{}", i), {middle.x, heights.x - kWallDepth, middle.y});
        wall.SetLocalEuler({0, std::atan2(b.x - a.x, b.y - a.y) * kRadToDeg, 0});
        wall.SetLayer(Layers::kWall);
        wall.SetTag(Tags::kStaticObject);
        const float height = kWallDepth + heights.y - heights.x + kWallHeight;
        wall.Add<BoxCollider>(Vec3{kWallThickness, height, Distance(a, b) + kWallThickness}, Vec3::Up * (height / 2));
    }
}

} // namespace

void BuildGround(Node& parent, const Terrain& terrain, const LevelFile& level, const models::scenery::Biome& biome) {
    Node& ground = parent.AddChild("ground");
    ground.SetLayer(Layers::kGround);
    ground.SetTag(Tags::kGround);
    ShowGround(ground, terrain, level, biome);
    AddGroundCollider(ground, terrain);
    AddWalls(parent, terrain);
}

} // namespace gm::levels
