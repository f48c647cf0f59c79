/*
 * Bakes a node's colliders into a Detour mesh and answers path and position queries on it. Bake
 * gathers the triangles, has them turned into a tile and gives that tile to a new Baked. The
 * static queries reach it through g_latest, so they concern whichever mesh was enabled last. Both
 * snap points to the mesh with Baked::Nearest before anything else.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_source.h"

namespace gm {

namespace {

constexpr int kSearchNodes = 4096;
constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 64;
constexpr float kSnapRadius = 6; // for a path's ends: a car pressed against a wall is off the mesh

// Shared by the whole program: one mesh at a time answers the queries.
Ref<NavMesh> g_latest;

} // namespace

struct NavMesh::Baked {
    struct Place {
        dtPolyRef Polygon = 0;
        Vec3 Point;
    };

    // Detour searches a box, whose corners lie farther off than `radius`: for 6, up to about 10.4.
    // The distance test cuts it down to a sphere. Polygon stays 0 when nothing is found.
    std::optional<Place> Nearest(Vec3 point, float radius) const {
        const Vec3 reach = Vec3::One * radius;
        Place place;
        Query.findNearestPoly(&point.x, &reach.x, &Filter, &place.Polygon, &place.Point.x);
        return place.Polygon && Distance(point, place.Point) <= radius ? std::optional(place) : std::nullopt;
    }

    // Query points at Mesh, so Mesh is declared first and destroyed last, and a Baked must not
    // move in memory once it is set up.
    dtNavMesh Mesh;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
};

// Defined here because the unique_ptr needs the complete Baked to delete it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Bake(const NavMeshSettings& settings) {
    const navigation::Tile tile = navigation::BakeTile(navigation::GatherSource(node(), settings), settings);
    _baked = std::make_unique<Baked>();
    // DT_TILE_FREE_DATA hands the tile's buffer to Mesh, which frees it when destroyed.
    if (tile.Data && dtStatusSucceed(_baked->Mesh.init(tile.Data, tile.Size, DT_TILE_FREE_DATA)) &&
        dtStatusSucceed(_baked->Query.init(&_baked->Mesh, kSearchNodes)))
        return;
    _baked.reset();
    Log::Error("{} found nothing to drive on: put solid colliders on a ground layer below it", Describe());
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path) {
    // Cleared before any return, so a failed call leaves no corners of an earlier path.
    path.Corners.clear();
    path.IsComplete = false;
    const Baked* baked = Current();
    if (!baked)
        return false;
    const auto start = baked->Nearest(from, kSnapRadius);
    const auto goal = baked->Nearest(to, kSnapRadius);
    if (!start || !goal)
        return false;

    std::array<dtPolyRef, kMostPolygons> polygons;
    int polygonCount = 0;
    // When the goal cannot be reached, Detour returns the way to the polygon nearest to it, so a
    // count above 0 does not mean arrival.
    baked->Query.findPath(start->Polygon, goal->Polygon, &start->Point.x, &goal->Point.x, &baked->Filter,
                          polygons.data(), &polygonCount, kMostPolygons);
    if (polygonCount == 0)
        return false;

    std::array<Vec3, kMostCorners> corners;
    int cornerCount = 0;
    // Pulls the path tight through the polygons. If the last one is not the goal's, the end is
    // moved to the point on its border nearest the goal.
    baked->Query.findStraightPath(&start->Point.x, &goal->Point.x, polygons.data(), polygonCount, &corners.front().x,
                                  nullptr, nullptr, &cornerCount, kMostCorners);
    path.Corners.assign(corners.begin(), corners.begin() + cornerCount);
    // Also false when the way needs more than kMostPolygons and was cut short.
    path.IsComplete = polygons[polygonCount - 1] == goal->Polygon;
    return cornerCount > 0;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float radius) {
    const auto place = Current() ? Current()->Nearest(point, radius) : std::nullopt;
    return place ? std::optional(place->Point) : std::nullopt;
}

NavMesh::Baked* NavMesh::Current() {
    // Does not fall back to an earlier mesh: if the latest one has nothing baked, queries fail.
    return g_latest && g_latest->IsLive() ? g_latest->_baked.get() : nullptr;
}

void NavMesh::OnEnable() {
    g_latest = this;
}

} // namespace gm
