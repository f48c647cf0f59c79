#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/simd.h"

namespace gm {

// A unit direction in 32 bits, 10 signed bits an axis: a step of 1/511, well below what the bands of light show.
using PackedDirection = uint32_t;
PackedDirection PackDirection(Vec3 direction);
// Drawing unpacks every vertex it sends, so this is kept where the batcher can inline it.
inline Vec3 UnpackDirection(PackedDirection packed) {
    constexpr float kStep = 1.0f / 511;
    const auto axis = [packed](int shift) {
        return static_cast<float>(static_cast<int32_t>(packed << (22 - shift)) >> 22) * kStep; // the sign comes down
    };
    return {axis(0), axis(10), axis(20)};
}

template <class Direction>
struct VertexWith {
    Vec3 Position;
    Direction Normal{};
    Direction OutlineNormal{};
    Pixel Color;
    uint8_t HalfOutline = 0;
    uint8_t Glow = 0;
    uint8_t Gloss = 0;
    uint8_t Additive = 0;
    Vec2 Uv;
};

// A vertex as the shaders read it (vertex.glsl).
using StreamVertex = VertexWith<Vec3>;
// As a cluster keeps it, its directions packed and its texture coordinates apart (Cluster::Uvs), which is less than
// half the size: meshes are kept in this form for as long as they may be drawn, and most have no texture.
struct ClusterVertex {
    Vec3 Position;
    PackedDirection Normal = 0;
    PackedDirection OutlineNormal = 0;
    Pixel Color;
    uint8_t HalfOutline = 0;
    uint8_t Glow = 0;
    uint8_t Gloss = 0;
    uint8_t Additive = 0;
};

// A mesh cut into small clusters of nearby triangles, which are culled one by one.
class ClusteredMesh {
public:
    static constexpr size_t kMostClusterVertices = 256; // a face numbers its corners in a byte

    // Its plane's normal is packed as a vertex's is, which makes the map's 266,000 faces 2 MiB smaller; the plane
    // goes through its first corner with the normal as packed, so only a face seen within a tenth of a degree of
    // edge-on may be taken for turned the other way.
    struct Face {
        PackedDirection Normal = 0;
        float Offset = 0;
        std::array<uint8_t, 3> Corners{};        // among the cluster's vertices
        std::array<uint8_t, 3> OutlineCorners{}; // the same, welded across creases
        bool Outlined = false;

        // Positive when the front is turned to a point (w 1) or a direction (w 0).
        float Facing(Float4 eye) const { return Dot4(Lanes(UnpackDirection(Normal), Offset), eye); }
    };

    struct Cluster {
        Box Bounds;
        std::vector<ClusterVertex> Vertices;
        std::vector<Vec2> Uvs; // one a vertex, or none where every one is zero
        std::vector<Face> Faces;
        bool Matte = false; // has neither rim nor glint
    };

    // What has one material and moves with one bone.
    struct Part {
        Box Bounds;
        int Section = 0;
        int Bone = 0;
        std::vector<Cluster> Clusters;
    };

    explicit ClusteredMesh(const Mesh& mesh);
    explicit ClusteredMesh(std::vector<Part> parts) : Parts(std::move(parts)) {}

    std::vector<Part> Parts;

    // The stand-in that casts the shadow of the mesh this was made from.
    const ClusteredMesh& CoarseCaster(const Mesh& source) const;
    // The stand-in that looks like the mesh this was made from when details of kSurfaceDetail are too small to see;
    // this one itself for a mesh that keeps only its drawn form.
    const ClusteredMesh& CoarseSurface(const Mesh& source) const;

private:
    mutable std::unique_ptr<ClusteredMesh> _coarse;
    mutable std::unique_ptr<ClusteredMesh> _coarseSurface;
};

// Clusters a mesh handed over in pieces, each of which may go once added, so that one too large to keep whole as plain
// triangles (the planet's ground) never is. The clusters are those of one mesh of all the pieces' triangles in the
// order they came, each piece's sections counted from its own first.
class ClusterMaker {
public:
    ClusterMaker();
    ~ClusterMaker();

    void Add(const Mesh& piece);
    std::vector<ClusteredMesh::Part> Finish();

private:
    struct Gathering;
    std::unique_ptr<Gathering> _gathering;
};

} // namespace gm
