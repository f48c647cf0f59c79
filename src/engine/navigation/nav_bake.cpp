// Recast's steps: triangles to voxels, voxels to regions, regions to polygons.

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/nav_source.h"

namespace gm::navigation {

namespace {

constexpr float kCellHeight = 0.1f;
constexpr float kContourError = 1.3f; // cells
// Applies to regions that stand alone; at a cell size of 0.5, 16 cells are 4 square units of
// ground.
constexpr int kSmallestRegion = 16;   // cells
constexpr int kMergedRegion = 400;    // cells
// Detour's own limit per polygon; dtCreateNavMeshData refuses a mesh with more.
constexpr int kCornersPerPolygon = 6;
// How far apart heights are sampled for the detail mesh, in world units, as is the error below.
constexpr float kDetailSpacing = 8;
constexpr float kDetailError = 0.5f;

// Recast's objects must go back through their own free functions, so the deleter is part of the
// type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Holds the working data of one bake, which each step reads from the step before. It keeps
// references to the source and the settings, so both must outlive it.
class Baker {
public:
    // Heights turn into voxel counts. Headroom rounds up so that an agent is not given too low a
    // gap, while the climb goes to the nearest count: 1.5 gives 15 and 0.4 gives 4.
    Baker(const Source& source, const NavMeshSettings& settings)
        : _source(source),
          _settings(settings),
          _headroom(CeilToInt(settings.AgentHeight / kCellHeight)),
          _climb(RoundToInt(settings.MaxClimb / kCellHeight)) {}

    // The first step that fails stops the rest, and the result is then a tile with null Data.
    Tile Bake() { return Voxelise() && FindDrivableArea() && MakePolygons() ? MakeTile() : Tile{}; }

private:
    bool Voxelise() {
        // Extent covers the ground alone, so an obstacle that rises far above it is clipped at the
        // top of this volume. The margin above leaves room for an agent on the highest ground.
        const Vec3 low = _source.Extent.Min - Vec3::Up;
        const Vec3 high = _source.Extent.Max + Vec3::Up * (_settings.AgentHeight + 1);
        int width = 0, depth = 0;
        rcCalcGridSize(&low.x, &high.x, _settings.CellSize, &width, &depth);
        if (!rcCreateHeightfield(&_context, *_voxels, width, depth, &low.x, &high.x, _settings.CellSize, kCellHeight))
            return false;

        Rasterise(_source.GroundCorners, true);
        Rasterise(_source.ObstacleCorners, false);
        // The filters judge a span by its neighbours and by what hangs over it, so both sets of
        // triangles must be in the voxels before they run.
        rcFilterLedgeSpans(&_context, _headroom, _climb, *_voxels);
        rcFilterWalkableLowHeightSpans(&_context, _headroom, *_voxels);
        return true;
    }

    void Rasterise(const std::vector<Vec3>& corners, bool isGround) {
        // The y of a unit normal is the cosine of the slope: at 35 degrees it is about 0.82, and
        // flatter ground has more.
        const float flattest = std::cos(_settings.MaxSlope * kDegToRad);
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
            // The absolute value makes winding irrelevant. A triangle with next to no area
            // normalises to zero and so is not drivable.
            const bool drivable = isGround && std::abs(Cross(b - a, c - a).Normalized().y) > flattest;
            // Where spans merge and their tops lie within _climb of each other, Recast keeps the
            // higher area id, so drivable wins over blocked.
            rcRasterizeTriangle(&_context, &a.x, &b.x, &c.x, drivable ? RC_WALKABLE_AREA : RC_NULL_AREA, *_voxels,
                                _climb);
        }
    }

    bool FindDrivableArea() {
        if (!rcBuildCompactHeightfield(&_context, _headroom, _climb, *_voxels, *_surface))
            return false;
        for (const Source::Footprint& footprint : _source.Footprints) {
            if (footprint.Rim.size() < 3)
                continue;
            // Reaches MaxClimb below the obstacle, so that ground just under a slightly raised one
            // is blocked too: a bottom at 0.3 with a climb of 0.4 blocks from -0.1 up.
            rcMarkConvexPolyArea(&_context, &footprint.Rim.front().x, static_cast<int>(footprint.Rim.size()),
                                 footprint.Bottom - _settings.MaxClimb, footprint.Top, RC_NULL_AREA, *_surface);
        }
        // Comes after the footprints, so that the distance is kept from them as well. Rounded up
        // to whole cells: 1.5 / 0.5 takes 3 cells off each edge.
        return rcErodeWalkableArea(&_context, CeilToInt(_settings.AgentRadius / _settings.CellSize), *_surface);
    }

    bool MakePolygons() {
        // Monotone partitioning needs no distance field built beforehand. The 0 is the border, of
        // which a single tile has none; in the next call it leaves long edges unsplit. A mesh
        // without polygons counts as failure, before Detour sees it.
        return rcBuildRegionsMonotone(&_context, *_surface, 0, kSmallestRegion, kMergedRegion) &&
               rcBuildContours(&_context, *_surface, kContourError, 0, *_contours) &&
               rcBuildPolyMesh(&_context, *_contours, kCornersPerPolygon, *_polygons) && _polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *_surface, kDetailSpacing, kDetailError, *_detail);
    }

    Tile MakeTile() {
        // Recast leaves the flags at 0, and Detour's default filter passes only polygons with some
        // flag set, so without this no query would find any.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = _polygons->verts;
        params.vertCount = _polygons->nverts;
        params.polys = _polygons->polys;
        params.polyAreas = _polygons->areas;
        params.polyFlags = _polygons->flags;
        params.polyCount = _polygons->npolys;
        params.nvp = _polygons->nvp;
        params.detailMeshes = _detail->meshes;
        params.detailVerts = _detail->verts;
        params.detailVertsCount = _detail->nverts;
        params.detailTris = _detail->tris;
        params.detailTriCount = _detail->ntris;
        // World units here, unlike the cell counts in _headroom and _climb.
        params.walkableHeight = _settings.AgentHeight;
        params.walkableRadius = _settings.AgentRadius;
        params.walkableClimb = _settings.MaxClimb;
        params.cs = _settings.CellSize;
        params.ch = kCellHeight;
        rcVcopy(params.bmin, _polygons->bmin);
        rcVcopy(params.bmax, _polygons->bmax);

        Tile tile;
        // On success Detour has allocated Data, and the buffer now belongs to whoever receives the
        // tile.
        return dtCreateNavMeshData(&params, &tile.Data, &tile.Size) ? tile : Tile{};
    }

    const Source& _source;
    const NavMeshSettings& _settings;
    int _headroom, _climb; // cells
    rcContext _context{false};
    Owned<rcHeightfield> _voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _surface{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> _contours{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

Tile BakeTile(const Source& source, const NavMeshSettings& settings) {
    // The extent grows with ground corners alone, so it is empty when there are obstacles but no
    // ground.
    return source.Extent.IsEmpty() ? Tile{} : Baker(source, settings).Bake();
}

} // namespace gm::navigation
