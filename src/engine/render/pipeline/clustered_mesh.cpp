#include "engine/render/pipeline/clustered_mesh.h"

#include <algorithm>
#include <compare>
#include <cstring>

#include "engine/render/pipeline/coarsen.h"

namespace gm {
namespace {

constexpr float kCellSize = 8;

// Sorting by this brings together the triangles that may share a cluster.
struct Group {
    int Section = 0;
    int Bone = 0;
    bool Matte = false;
    std::array<int, 3> Cell{};

    auto operator<=>(const Group&) const = default;
};

struct GroupedTriangle {
    Group Home;
    uint32_t FirstIndex = 0;
};

constexpr float kDirectionSteps = 511;

uint32_t PackAxis(float value, int shift) {
    const auto steps = static_cast<int32_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * kDirectionSteps));
    return (static_cast<uint32_t>(steps) & 0x3FF) << shift;
}

ClusterVertex Pack(const Vertex& vertex) {
    const Pixel look = Pixel::From({vertex.Outline / 2, vertex.Glow, vertex.Gloss, 0});
    const bool hasOutlineNormal = Dot(vertex.OutlineNormal, vertex.OutlineNormal) > 0;
    return {.Position = vertex.Position,
            .Normal = PackDirection(vertex.Normal),
            .OutlineNormal = PackDirection(hasOutlineNormal ? vertex.OutlineNormal : vertex.Normal),
            .Color = Pixel::From(vertex.Color),
            .HalfOutline = look.r,
            .Glow = look.g,
            .Gloss = look.b,
            .Uv = vertex.Uv};
}

std::vector<GroupedTriangle> GroupTriangles(const Mesh& mesh) {
    std::vector<GroupedTriangle> triangles;
    triangles.reserve(mesh.TriangleCount());
    for (uint32_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        Group group{.Matte = true};
        Float4 center = 0;
        for (uint32_t index : std::span(mesh.Indices).subspan(first, 3)) {
            const Vertex& vertex = mesh.Vertices.at(index);
            center += Lanes(vertex.Position) / (3 * kCellSize);
            group.Matte = group.Matte && vertex.Outline == 0 && vertex.Gloss == 0;
            group.Bone = vertex.Bone;
        }
        group.Section =
            static_cast<int>(std::ranges::upper_bound(mesh.SectionStarts, first) - mesh.SectionStarts.begin());
        for (int axis = 0; axis < 3; ++axis) {
            group.Cell[axis] = static_cast<int>(std::lrint(center[axis]));
        }
        triangles.push_back({group, first});
    }
    std::ranges::stable_sort(triangles, {}, &GroupedTriangle::Home);
    return triangles;
}

// Fills one cluster, sharing the vertices that are alike.
class ClusterBuilder {
public:
    bool IsFull() const { return _cluster.Vertices.size() + 3 > ClusteredMesh::kMostClusterVertices; }

    void Add(const Mesh& mesh, uint32_t firstIndex) {
        ClusteredMesh::Face face;
        std::array<Float4, 3> corners;
        for (int i = 0; i < 3; ++i) {
            face.Corners[i] = CornerOf(mesh, mesh.Indices[firstIndex + i]);
            const ClusterVertex& vertex = _cluster.Vertices[face.Corners[i]];
            corners[i] = Lanes(vertex.Position);
            face.OutlineCorners[i] = _outlineTwin[face.Corners[i]];
            face.Outlined = face.Outlined || vertex.HalfOutline > 0;
        }
        const Float4 normal = Cross4(corners[1] - corners[0], corners[2] - corners[0]);
        if (const float length = std::sqrt(Dot4(normal, normal)); length > 0) {
            face.Normal = ToVec3(normal / length);
            face.Offset = -Dot4(normal, corners[0]) / length;
            _cluster.Faces.push_back(face);
        }
    }

    void FinishInto(ClusteredMesh::Part& part, bool matte) {
        _cluster.Matte = matte;
        part.Bounds.Add(_cluster.Bounds);
        part.Clusters.push_back(_cluster); // a copy has no spare capacity
        _cluster.Bounds = {};
        _cluster.Vertices.clear();
        _cluster.Faces.clear();
        _slots.fill(0);
        _interned.fill({});
    }

private:
    static constexpr uint32_t kSlotBits = 10;

    // A corner of a triangle that shares a vertex of the mesh with one before it in the cluster is that one's vertex:
    // packing and interning it again would find the same.
    uint8_t CornerOf(const Mesh& mesh, uint32_t index) {
        Interned& seen = _interned[index % _interned.size()];
        if (seen.IndexPlusOne != index + 1)
            seen = {index + 1, Intern(Pack(mesh.Vertices[index]))};
        return seen.Corner;
    }

    static uint32_t SlotOf(Vec3 position) {
        std::array<uint32_t, 3> bits;
        std::memcpy(bits.data(), &position, sizeof bits);
        uint32_t hash = 0;
        for (uint32_t word : bits) {
            hash = (hash ^ word ^ (word >> 15)) * 0x9E3779B1u;
        }
        return hash >> (32 - kSlotBits);
    }

    static bool SameOutline(const ClusterVertex& a, const ClusterVertex& b) {
        return a.HalfOutline == b.HalfOutline && std::memcmp(&a.Position, &b.Position, sizeof(Vec3)) == 0 &&
               a.OutlineNormal == b.OutlineNormal;
    }

    // Vertices at one place probe the same slots, so one search finds both an equal vertex and an outline twin.
    uint8_t Intern(const ClusterVertex& vertex) {
        const auto fresh = static_cast<uint8_t>(_cluster.Vertices.size());
        _outlineTwin[fresh] = fresh;
        uint32_t slot = SlotOf(vertex.Position);
        for (; _slots[slot] != 0; slot = (slot + 1) % _slots.size()) {
            const auto known = static_cast<uint8_t>(_slots[slot] - 1);
            if (std::memcmp(&_cluster.Vertices[known], &vertex, sizeof vertex) == 0) {
                return known;
            }
            if (SameOutline(_cluster.Vertices[known], vertex)) {
                _outlineTwin[fresh] = _outlineTwin[known];
            }
        }
        _slots[slot] = fresh + 1;
        _cluster.Vertices.push_back(vertex);
        _cluster.Bounds.Add(Lanes(vertex.Position));
        return fresh;
    }

    ClusteredMesh::Cluster _cluster;
    std::array<uint16_t, 1 << kSlotBits> _slots{}; // a vertex's number plus one, or 0
    std::array<uint8_t, ClusteredMesh::kMostClusterVertices> _outlineTwin{};
    struct Interned {
        uint32_t IndexPlusOne = 0; // 0 for none
        uint8_t Corner = 0;
    };
    std::array<Interned, 512> _interned{}; // by the mesh's index, as a cluster uses them
};

} // namespace

PackedDirection PackDirection(Vec3 direction) {
    // Only the way it points matters: the shaders normalise what they read.
    if (const float length = std::sqrt(Dot(direction, direction)); length > 0)
        direction = direction * (1 / length);
    return PackAxis(direction.x, 0) | PackAxis(direction.y, 10) | PackAxis(direction.z, 20);
}

ClusteredMesh::ClusteredMesh(const Mesh& mesh) {
    const std::vector<GroupedTriangle> triangles = GroupTriangles(mesh);
    ClusterBuilder builder;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Group& group = triangles[i].Home;
        if (Parts.empty() || Parts.back().Section != group.Section || Parts.back().Bone != group.Bone) {
            Parts.push_back({.Section = group.Section, .Bone = group.Bone});
        }
        builder.Add(mesh, triangles[i].FirstIndex);
        if (builder.IsFull() || i + 1 == triangles.size() || triangles[i + 1].Home != group) {
            builder.FinishInto(Parts.back(), group.Matte);
        }
    }
}

const ClusteredMesh& ClusteredMesh::CoarseCaster(const Mesh& source) const {
    if (!_coarse) {
        _coarse = std::make_unique<ClusteredMesh>(Coarsen(source));
    }
    return *_coarse;
}

const ClusteredMesh& ClusteredMesh::CoarseSurface(const Mesh& source) const {
    if (source.Indices.empty()) {
        return *this;
    }
    if (!_coarseSurface) {
        _coarseSurface = std::make_unique<ClusteredMesh>(CoarsenSurface(source, kSurfaceDetail));
    }
    return *_coarseSurface;
}

} // namespace gm
