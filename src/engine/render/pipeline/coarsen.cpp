#include "engine/render/pipeline/coarsen.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "engine/render/pipeline/simd.h"
#include "engine/render/pipeline/weld.h"

namespace gm {
namespace {

constexpr float kSmallestCaster = 0.22f;
constexpr float kLeastAreaKept = 0.5f; // a shape that loses more has collapsed, as thin tilted ones do
constexpr float kLeastAreaSeen = 0.7f; // a seen shape must keep more of its surface than a shadow
constexpr int kAttempts = 3;
constexpr size_t kFewTriangles = 12;

using Triangle = std::array<uint32_t, 3>;
using Shape = std::vector<Triangle>;

// Sorts triangles into the separate solids they form, by welded corners; `originals` gets the same triangles with their
// own corners.
std::vector<Shape> SplitIntoShapes(std::span<const uint32_t> indices, const std::vector<uint32_t>& welded,
                                   std::vector<Shape>* originals = nullptr) {
    std::vector<uint32_t> leader(welded.size());
    std::iota(leader.begin(), leader.end(), 0);
    auto leaderOf = [&](uint32_t vertex) {
        while (leader[vertex] != vertex) {
            vertex = leader[vertex] = leader[leader[vertex]];
        }
        return vertex;
    };
    for (size_t i = 0; i < indices.size(); ++i) {
        const uint32_t first = leaderOf(welded[indices[i - i % 3]]);
        leader[leaderOf(welded[indices[i]])] = first;
    }

    std::vector<Shape> shapes;
    std::vector<int> shapeOf(welded.size(), -1);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int& shape = shapeOf[leaderOf(welded[indices[i]])];
        if (shape < 0) {
            shape = static_cast<int>(shapes.size());
            shapes.emplace_back();
            if (originals) {
                originals->emplace_back();
            }
        }
        shapes[shape].push_back({welded[indices[i]], welded[indices[i + 1]], welded[indices[i + 2]]});
        if (originals) {
            (*originals)[shape].push_back({indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    return shapes;
}

class ShapeCoarsener {
public:
    ShapeCoarsener(const Mesh& mesh, const Shape& shape) : _mesh(mesh), _shape(shape) {
        for (const Triangle& triangle : shape) {
            for (uint32_t corner : triangle) {
                _bounds.Add(At(corner));
            }
        }
    }

    Shape Run() const {
        if (__builtin_reduce_max(_bounds.Max - _bounds.Min) < kSmallestCaster) {
            return {};
        }
        const float area = Area(_shape);
        for (int attempt = 0; attempt < kAttempts && _shape.size() > kFewTriangles; ++attempt) {
            Shape coarse = Collapse(kCoarseDetail / static_cast<float>(1 << attempt));
            if (Area(coarse) >= kLeastAreaKept * area) {
                return coarse;
            }
        }
        return _shape;
    }

    // Where each corner of the shape's triangles moves to, when folding away details of this size leaves the shape
    // as large as it was; otherwise the corners as they are.
    std::vector<uint32_t> Fold(float detail) const {
        const float area = Area(_shape);
        for (int attempt = 0; attempt < kAttempts && _shape.size() > kFewTriangles; ++attempt) {
            std::vector<uint32_t> moved = MovedCorners(detail / static_cast<float>(1 << attempt));
            if (Area(Survivors(moved)) >= kLeastAreaSeen * area) {
                return moved;
            }
        }
        std::vector<uint32_t> unmoved;
        for (const Triangle& triangle : _shape) {
            unmoved.insert(unmoved.end(), triangle.begin(), triangle.end());
        }
        return unmoved;
    }

private:
    Float4 At(uint32_t vertex) const { return Lanes(_mesh.Vertices[vertex].Position); }

    // How far out a vertex lies, counting the box's corners as farthest: those are what gives a shape its bulk.
    float Reach(uint32_t vertex) const {
        return Dot4(Abs4(At(vertex) - _bounds.Center()) / (_bounds.Extents() + 1e-4f), 1);
    }

    float Area(const Shape& shape) const {
        float area = 0;
        for (const auto& [a, b, c] : shape) {
            const Float4 normal = Cross4(At(b) - At(a), At(c) - At(a));
            area += std::sqrt(Dot4(normal, normal));
        }
        return area;
    }

    // At least two cells span each axis, so that a thin shape keeps both its sides.
    uint64_t CellOf(uint32_t vertex, float cellSize) const {
        const Float4 size = _bounds.Max - _bounds.Min + 1e-4f;
        const Float4 cells = __builtin_elementwise_max(size / cellSize + 0.9f, Float4(2));
        const Float4 share = (At(vertex) - _bounds.Min) / size;
        uint64_t cell = 0;
        for (int axis = 0; axis < 3; ++axis) {
            cell = cell << 20 | static_cast<uint64_t>(share[axis] * static_cast<float>(static_cast<int>(cells[axis])));
        }
        return cell;
    }

    // For each corner in turn, the vertex it moves to: the outermost of its cell.
    std::vector<uint32_t> MovedCorners(float cellSize) const {
        std::unordered_map<uint64_t, uint32_t> outermost;
        std::vector<const uint32_t*> movedTo;
        for (const Triangle& triangle : _shape) {
            for (uint32_t corner : triangle) {
                uint32_t& best = outermost.try_emplace(CellOf(corner, cellSize), corner).first->second;
                best = Reach(corner) > Reach(best) ? corner : best;
                movedTo.push_back(&best);
            }
        }
        std::vector<uint32_t> moved(movedTo.size());
        std::ranges::transform(movedTo, moved.begin(), [](const uint32_t* to) { return *to; });
        return moved;
    }

    // Moves all the vertices of a cell onto its outermost one, and drops the triangles that this flattens.
    Shape Collapse(float cellSize) const { return Survivors(MovedCorners(cellSize)); }

    static Shape Survivors(const std::vector<uint32_t>& moved) {
        Shape coarse;
        for (size_t i = 0; i < moved.size(); i += 3) {
            if (moved[i] != moved[i + 1] && moved[i + 1] != moved[i + 2] && moved[i + 2] != moved[i]) {
                coarse.push_back({moved[i], moved[i + 1], moved[i + 2]});
            }
        }
        return coarse;
    }

    const Mesh& _mesh;
    const Shape& _shape;
    Box _bounds;
};

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    return Cross(b - a, c - a);
}

// Adds the shape's triangles with each corner moved as folded; a corner keeps its own colour and direction. Triangles
// that fold flat or turn over are left out.
void AddFolded(const Mesh& mesh, const Shape& original, const std::vector<uint32_t>& moved, Mesh& coarse,
               std::unordered_map<uint64_t, uint32_t>& added) {
    for (size_t t = 0; t < original.size(); ++t) {
        const std::span<const uint32_t, 3> to(&moved[3 * t], 3);
        if (to[0] == to[1] || to[1] == to[2] || to[2] == to[0]) {
            continue;
        }
        const Triangle& from = original[t];
        const Vec3 before = FaceNormal(mesh.Vertices[from[0]].Position, mesh.Vertices[from[1]].Position,
                                       mesh.Vertices[from[2]].Position);
        const Vec3 after =
            FaceNormal(mesh.Vertices[to[0]].Position, mesh.Vertices[to[1]].Position, mesh.Vertices[to[2]].Position);
        if (Dot(before, after) <= 0) {
            continue;
        }
        for (int corner = 0; corner < 3; ++corner) {
            const uint64_t key = uint64_t{from[corner]} << 32 | to[corner];
            auto [place, isNew] = added.try_emplace(key, 0);
            if (isNew) {
                Vertex vertex = mesh.Vertices[from[corner]];
                vertex.Position = mesh.Vertices[to[corner]].Position;
                place->second = coarse.AddVertex(vertex);
            }
            coarse.Indices.push_back(place->second);
        }
    }
}

} // namespace

Mesh CoarsenSurface(const Mesh& mesh, float detail) {
    const std::vector<uint32_t> welded = WeldByPosition(mesh);
    Mesh coarse;
    coarse.Name = mesh.Name;
    coarse.BindPoses = mesh.BindPoses;
    std::unordered_map<uint64_t, uint32_t> added; // by the vertex's own index and the one it moved onto
    size_t start = 0;
    for (size_t section = 0; section <= mesh.SectionStarts.size(); ++section) {
        const size_t end = section < mesh.SectionStarts.size() ? mesh.SectionStarts[section] : mesh.Indices.size();
        std::vector<Shape> originals;
        const std::vector<Shape> shapes =
            SplitIntoShapes(std::span(mesh.Indices).subspan(start, end - start), welded, &originals);
        for (size_t i = 0; i < shapes.size(); ++i) {
            AddFolded(mesh, originals[i], ShapeCoarsener(mesh, shapes[i]).Fold(detail), coarse, added);
        }
        if (section < mesh.SectionStarts.size()) {
            coarse.BeginSection();
        }
        start = end;
    }
    return coarse;
}

Mesh Coarsen(const Mesh& mesh) {
    const std::vector<uint32_t> welded = WeldByPosition(mesh);
    Mesh coarse;
    size_t start = 0;
    for (size_t section = 0; section <= mesh.SectionStarts.size(); ++section) {
        const size_t end = section < mesh.SectionStarts.size() ? mesh.SectionStarts[section] : mesh.Indices.size();
        for (const Shape& shape : SplitIntoShapes(std::span(mesh.Indices).subspan(start, end - start), welded)) {
            for (const Triangle& triangle : ShapeCoarsener(mesh, shape).Run()) {
                for (uint32_t corner : triangle) {
                    const Vertex& vertex = mesh.Vertices[corner];
                    coarse.Indices.push_back(coarse.AddVertex({.Position = vertex.Position, .Bone = vertex.Bone}));
                }
            }
        }
        coarse.BeginSection();
        start = end;
    }
    return coarse;
}

} // namespace gm
