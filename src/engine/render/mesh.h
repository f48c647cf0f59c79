#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/mat4.h"
#include "engine/math/vec.h"

namespace gm {

class ClusteredMesh;

// A vertex carries its whole look, so one material serves a model of many parts.
struct Vertex {
    Vec3 Position;
    Vec3 Normal{0, 1, 0};
    Vec3 OutlineNormal; // the same for all corners at one place, or the outline cracks; zero stands for Normal
    gm::Color Color{1, 1, 1, 1};
    Vec2 Uv;
    float Outline = 0; // 1 is a car's line (2.3 px), 0.8 scenery, 0.55 details, up to 2. With 0 there is no rim either
    float Glow = 0;    // 1 ignores light and shadow
    float Gloss = 0;   // 1 has the glint and the strong rim of car paint
    uint16_t Bone = 0; // the one bone it follows in a SkinnedMeshRenderer
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// Triangles in memory. Fill one in, then share it as a MeshPtr. The front of a triangle is the side that
// Cross(b - a, c - a) points to, from where its corners run clockwise. Equal vertices need not be shared.
class Mesh {
public:
    std::string Name;
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices; // three a triangle
    // Where in Indices the second and later sections begin. Each section is drawn with its own material.
    std::vector<uint32_t> SectionStarts;
    // For each bone, from the mesh's space to the bone's. With none, vertices are already in their bone's space.
    std::vector<Mat4> BindPoses;

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    Bounds ComputeBounds() const;

    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // Triangles added from now on use the renderer's next material.
    void BeginSection();

    // Adds a moved copy of another mesh to the current section. Mirroring keeps the triangles facing outwards.
    void Append(const Mesh& other, const Mat4& transform = {});
    // Sets each OutlineNormal to the mean direction of the faces that meet at its place.
    void ComputeOutlineNormals();

    // Call after changing a mesh that has been drawn.
    void Changed() { _clustered.Value.reset(); }
    // The form that is drawn, made on first use.
    const ClusteredMesh& Clustered() const;

private:
    friend MeshPtr ShareDrawnOnly(ClusteredMesh drawn, std::vector<Mat4> bindPoses);

    // A copy of a mesh is about to be edited, so it starts with an empty cache.
    struct Cache {
        std::shared_ptr<const ClusteredMesh> Value;

        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            Value.reset();
            return *this;
        }
    };
    mutable Cache _clustered;
};

inline MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

// For scenery that is only ever drawn, such as merged dressing: makes the drawn form now and lets the triangles go,
// which more than halves what the mesh holds. Its Vertices and Indices read as empty; bounds and drawing still work.
MeshPtr ShareDrawnOnly(Mesh mesh);
// The same for a drawn form made apart, such as one clustered piece by piece (ClusterMaker).
MeshPtr ShareDrawnOnly(ClusteredMesh drawn, std::vector<Mat4> bindPoses = {});

// Plain shapes one unit across, for effects, tests and debugging. They are white and have no outline.
namespace meshes {
MeshPtr Quad(); // in the XY plane, facing -Z, so a camera with the same rotation sees it upright
MeshPtr Cube();
MeshPtr Sphere();
} // namespace meshes

} // namespace gm
