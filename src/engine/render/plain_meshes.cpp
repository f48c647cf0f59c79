/*
 * Builds the unit quad, cube and sphere. Each is made on first request and then shared by all
 * callers; the cube is put together from six copies of the quad.
 */
#include "engine/render/mesh.h"

namespace gm::meshes {
namespace {

Mesh BuildQuad() {
    Mesh mesh;
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        mesh.AddVertex({.Position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .Normal = Vec3::Back, .Uv = uv});
    mesh.AddQuad(0, 1, 2, 3);
    return mesh;
}

Mesh BuildCube() {
    Mesh mesh;
    // The quad's normal is Back, so looking inwards along -side turns it outwards.
    for (const Vec3 side : {Vec3::Left, Vec3::Right, Vec3::Down, Vec3::Up, Vec3::Back, Vec3::Forward})
        mesh.Append(*Quad(), Mat4::Compose(side / 2, Quat::LookRotation(-side)));
    mesh.ComputeOutlineNormals();
    return mesh;
}

Mesh BuildSphere() {
    constexpr uint32_t kAround = 20;
    constexpr uint32_t kDown = 12;
    Mesh mesh;
    for (uint32_t row = 0; row <= kDown; ++row) {
        // The last column repeats the first one's place with u at 1 instead of 0, so the texture
        // doesn't run backwards across the seam.
        for (uint32_t column = 0; column <= kAround; ++column) {
            const Vec2 uv{static_cast<float>(column) / kAround, static_cast<float>(row) / kDown};
            const Vec3 normal = Quat::Euler(uv.y * 180 - 90, uv.x * -360, 0) * Vec3::Forward;
            const uint32_t added = mesh.AddVertex({.Position = normal / 2, .Normal = normal, .Uv = uv});
            // A row holds 21 vertices, so vertex 22 joins 0, 1, 22 and 21.
            if (row > 0 && column > 0)
                mesh.AddQuad(added - kAround - 2, added - kAround - 1, added, added - 1);
        }
    }
    return mesh;
}

} // namespace

MeshPtr Quad() {
    static const MeshPtr mesh = Share(BuildQuad());
    return mesh;
}

MeshPtr Cube() {
    static const MeshPtr mesh = Share(BuildCube());
    return mesh;
}

MeshPtr Sphere() {
    static const MeshPtr mesh = Share(BuildSphere());
    return mesh;
}

} // namespace gm::meshes
