/*
 * Builds triangle lists and keeps the drawn form made from them. Clustered makes that form once
 * and caches it. Append and ComputeOutlineNormals drop it through Changed, but the smaller Add
 * methods and BeginSection leave it, so a mesh already drawn needs Changed after those.
 */
#include "engine/render/mesh.h"

#include "engine/render/pipeline/clustered_mesh.h"
#include "engine/render/pipeline/weld.h"

namespace gm {

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices)
        bounds.Include(vertex.Position);
    return bounds;
}

uint32_t Mesh::AddVertex(const Vertex& vertex) {
    Vertices.push_back(vertex);
    return static_cast<uint32_t>(Vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    Indices.insert(Indices.end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

void Mesh::BeginSection() {
    SectionStarts.push_back(static_cast<uint32_t>(Indices.size()));
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto base = static_cast<uint32_t>(Vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    const Mat4 forNormals = transform.Inverse().Transposed();
    for (Vertex vertex : other.Vertices) {
        vertex.Position = transform.TransformPoint(vertex.Position);
        vertex.Normal = forNormals.TransformVector(vertex.Normal).Normalized();
        vertex.OutlineNormal = forNormals.TransformVector(vertex.OutlineNormal).Normalized();
        Vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the last two corners are swapped to restore it: with
    // second = 2 a triangle is read as i, i + 2, i + 1.
    const size_t second = Affine::From(transform).Determinant() < 0 ? 2 : 1;
    for (size_t i = 0; i + 2 < other.Indices.size(); i += 3)
        AddTriangle(base + other.Indices[i], base + other.Indices[i + second], base + other.Indices[i + 3 - second]);
    Changed();
}

// Faces count by the angle of their corner, so the way a surface happens to be cut into triangles makes no difference.
void Mesh::ComputeOutlineNormals() {
    const std::vector<uint32_t> welded = WeldByPosition(*this);
    std::vector<Vec3> sums(Vertices.size());
    for (size_t i = 0; i < Indices.size(); ++i) {
        // For i = 4 the triangle starts at 3, the next corner is 5 and the last wraps round to 3.
        const size_t first = i - i % 3;
        const Vec3 corner = Vertices[Indices[i]].Position;
        const Vec3 toNext = (Vertices[Indices[first + (i + 1) % 3]].Position - corner).Normalized();
        const Vec3 toLast = (Vertices[Indices[first + (i + 2) % 3]].Position - corner).Normalized();
        // Vertices welded together add to one sum. A flat corner of 90 degrees weighs the same
        // whether one triangle fills it or two of 45 share it.
        sums[welded[Indices[i]]] += Cross(toNext, toLast).Normalized() * Angle(toNext, toLast);
    }
    for (size_t i = 0; i < Vertices.size(); ++i)
        Vertices[i].OutlineNormal = sums[welded[i]].Normalized();
    Changed();
}

MeshPtr ShareDrawnOnly(Mesh mesh) {
    // Made in its shared place: a moved mesh starts with an empty cache.
    const auto shared = std::make_shared<Mesh>(std::move(mesh));
    // Has to come before the lists are emptied, since the drawn form is built from them.
    shared->Clustered();
    shared->Vertices = std::vector<Vertex>(); // an empty list would keep the room
    shared->Indices = std::vector<uint32_t>();
    return shared;
}

MeshPtr ShareDrawnOnly(ClusteredMesh drawn, std::vector<Mat4> bindPoses) {
    const auto shared = std::make_shared<Mesh>();
    shared->BindPoses = std::move(bindPoses);
    // Clustered finds this and does not build from the empty lists. The mesh is handed out const,
    // so Changed cannot be called to drop it.
    shared->_clustered.Value = std::make_shared<const ClusteredMesh>(std::move(drawn));
    return shared;
}

const ClusteredMesh& Mesh::Clustered() const {
    if (!_clustered.Value)
        _clustered.Value = std::make_shared<const ClusteredMesh>(*this);
    return *_clustered.Value;
}

} // namespace gm
