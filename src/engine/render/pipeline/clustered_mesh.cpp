#include "engine/render/pipeline/clustered_mesh.h"

#include <algorithm>
#include <compare>
#include <cstring>
#include <map>

#include "engine/render/pipeline/coarsen.h"

namespace gm {
namespace {

constexpr float kCellSize = 8;

// In this order the triangles that may share a cluster come together.
struct Group {
    int Section = 0;
    int Bone = 0;
    bool Matte = false;
    std::array<int, 3> Cell{};

    auto operator<=>(const Group&) const = default;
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
            .Gloss = look.b};
}

Group GroupOf(const Mesh& mesh, uint32_t first) {
    Group group{.Matte = true};
    Float4 center = 0;
    for (uint32_t index : std::span(mesh.Indices).subspan(first, 3)) {
        const Vertex& vertex = mesh.Vertices.at(index);
        center += Lanes(vertex.Position) / (3 * kCellSize);
        group.Matte = group.Matte && vertex.Outline == 0 && vertex.Gloss == 0;
        group.Bone = vertex.Bone;
    }
    group.Section = static_cast<int>(std::ranges::upper_bound(mesh.SectionStarts, first) - mesh.SectionStarts.begin());
    for (int axis = 0; axis < 3; ++axis) {
        group.Cell[axis] = static_cast<int>(std::lrint(center[axis]));
    }
    return group;
}

// A group's clusters, filled one at a time with its triangles in the order they come.
struct OpenGroup {
    std::vector<ClusteredMesh::Cluster> Clusters;
    bool LastIsOpen = false;
    std::array<uint8_t, ClusteredMesh::kMostClusterVertices> OutlineTwin{}; // of the open cluster's vertices

    bool IsFull() const { return Clusters.back().Vertices.size() + 3 > ClusteredMesh::kMostClusterVertices; }

    // Kept without spare room, as it is drawn for as long as the mesh is.
    void Close(bool matte) {
        ClusteredMesh::Cluster& cluster = Clusters.back();
        cluster.Matte = matte;
        if (std::ranges::all_of(cluster.Uvs, [](Vec2 uv) { return uv == Vec2::Zero; }))
            cluster.Uvs.clear();
        cluster.Uvs.shrink_to_fit();
        cluster.Vertices.shrink_to_fit();
        cluster.Faces.shrink_to_fit();
        LastIsOpen = false;
    }
};

// Finds the vertices of the cluster being filled by their place. Vertices at one place probe the same slots, so one
// search finds both an equal vertex and an outline twin. One table serves each group's open cluster in turn.
class VertexTable {
public:
    // From now on the table is of this group's open cluster.
    void Serve(OpenGroup& group) {
        _slots.fill(0);
        Forget();
        _group = &group;
        const std::vector<ClusterVertex>& known = group.Clusters.back().Vertices;
        for (size_t index = 0; index < known.size(); ++index) {
            uint32_t slot = SlotOf(known[index].Position);
            while (_slots[slot] != 0)
                slot = (slot + 1) % _slots.size();
            _slots[slot] = static_cast<uint16_t>(index + 1);
        }
    }

    bool Serves(const OpenGroup& group) const { return _group == &group; }

    // A corner that shares a vertex of the mesh with one before it in the cluster is that one's vertex: packing and
    // interning it again would find the same.
    uint8_t CornerOf(const Mesh& mesh, uint32_t index) {
        Interned& seen = _interned[index % _interned.size()];
        if (seen.IndexPlusOne != index + 1) {
            const Vertex& given = mesh.Vertices[index];
            seen = {index + 1, Intern(Pack(given), given.Uv)};
        }
        return seen.Corner;
    }

    // What CornerOf knows is of one mesh and one cluster.
    void Forget() { _interned.fill({}); }

    uint8_t Intern(const ClusterVertex& vertex, Vec2 uv) {
        ClusteredMesh::Cluster& cluster = _group->Clusters.back();
        const auto fresh = static_cast<uint8_t>(cluster.Vertices.size());
        _group->OutlineTwin[fresh] = fresh;
        uint32_t slot = SlotOf(vertex.Position);
        for (; _slots[slot] != 0; slot = (slot + 1) % _slots.size()) {
            const auto known = static_cast<uint8_t>(_slots[slot] - 1);
            if (std::memcmp(&cluster.Vertices[known], &vertex, sizeof vertex) == 0 &&
                std::memcmp(&cluster.Uvs[known], &uv, sizeof uv) == 0) {
                return known;
            }
            if (SameOutline(cluster.Vertices[known], vertex)) {
                _group->OutlineTwin[fresh] = _group->OutlineTwin[known];
            }
        }
        _slots[slot] = fresh + 1;
        cluster.Vertices.push_back(vertex);
        cluster.Uvs.push_back(uv);
        cluster.Bounds.Add(Lanes(vertex.Position));
        return fresh;
    }

private:
    static constexpr uint32_t kSlotBits = 10;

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

    std::array<uint16_t, 1 << kSlotBits> _slots{}; // a vertex's number plus one, or 0
    OpenGroup* _group = nullptr;
    struct Interned {
        uint32_t IndexPlusOne = 0; // 0 for none
        uint8_t Corner = 0;
    };
    std::array<Interned, 512> _interned{}; // by the mesh's index, as the open cluster uses them
};

} // namespace

// The groups in their order, which brings together the triangles that may share a cluster.
struct ClusterMaker::Gathering {
    std::map<Group, OpenGroup> Groups;
    VertexTable Table;

    void Add(const Mesh& mesh, uint32_t firstIndex) {
        const Group home = GroupOf(mesh, firstIndex);
        OpenGroup& group = Groups[home];
        if (!group.LastIsOpen) {
            group.Clusters.emplace_back();
            group.LastIsOpen = true;
            Table.Serve(group);
        } else if (!Table.Serves(group)) {
            Table.Serve(group);
        }
        AddFace(group, mesh, firstIndex);
        if (group.IsFull())
            group.Close(home.Matte);
    }

    void AddFace(OpenGroup& group, const Mesh& mesh, uint32_t firstIndex) {
        ClusteredMesh::Face face;
        std::array<Float4, 3> corners;
        for (int i = 0; i < 3; ++i) {
            face.Corners[i] = Table.CornerOf(mesh, mesh.Indices[firstIndex + i]);
            const ClusterVertex& vertex = group.Clusters.back().Vertices[face.Corners[i]];
            corners[i] = Lanes(vertex.Position);
            face.OutlineCorners[i] = group.OutlineTwin[face.Corners[i]];
            face.Outlined = face.Outlined || vertex.HalfOutline > 0;
        }
        const Float4 normal = Cross4(corners[1] - corners[0], corners[2] - corners[0]);
        if (const float length = std::sqrt(Dot4(normal, normal)); length > 0) {
            face.Normal = PackDirection(ToVec3(normal / length));
            face.Offset = -Dot4(Lanes(UnpackDirection(face.Normal)), corners[0]);
            group.Clusters.back().Faces.push_back(face);
        }
    }
};

ClusterMaker::ClusterMaker() : _gathering(std::make_unique<Gathering>()) {}

ClusterMaker::~ClusterMaker() = default;

void ClusterMaker::Add(const Mesh& piece) {
    _gathering->Table.Forget();
    for (uint32_t first = 0; first + 2 < piece.Indices.size(); first += 3)
        _gathering->Add(piece, first);
}

std::vector<ClusteredMesh::Part> ClusterMaker::Finish() {
    const std::unique_ptr<Gathering> gathered = std::exchange(_gathering, std::make_unique<Gathering>());
    std::vector<ClusteredMesh::Part> parts;
    for (auto& [home, group] : gathered->Groups) {
        if (group.LastIsOpen)
            group.Close(home.Matte);
        if (parts.empty() || parts.back().Section != home.Section || parts.back().Bone != home.Bone) {
            parts.push_back({.Section = home.Section, .Bone = home.Bone});
        }
        for (ClusteredMesh::Cluster& cluster : group.Clusters) {
            parts.back().Bounds.Add(cluster.Bounds);
            parts.back().Clusters.push_back(std::move(cluster));
        }
    }
    return parts;
}

PackedDirection PackDirection(Vec3 direction) {
    // Only the way it points matters: the shaders normalise what they read.
    if (const float length = std::sqrt(Dot(direction, direction)); length > 0)
        direction = direction * (1 / length);
    return PackAxis(direction.x, 0) | PackAxis(direction.y, 10) | PackAxis(direction.z, 20);
}

ClusteredMesh::ClusteredMesh(const Mesh& mesh) {
    ClusterMaker maker;
    maker.Add(mesh);
    Parts = maker.Finish();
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
