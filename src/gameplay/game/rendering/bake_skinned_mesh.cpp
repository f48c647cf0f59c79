/*
 * Merges the parts into one mesh in this node's space, with one bone for each part.
 */
#include "gameplay/game/rendering/bake_skinned_mesh.h"

#include "engine/render/mesh_renderer.h"

namespace gm {

void BakeSkinnedMesh::OnStart() {
    const auto hasMesh = [](const Ref<MeshRenderer>& part) { return part && part->GetMesh(); };
    if (meshFilters.empty() || !std::ranges::all_of(meshFilters, hasMesh)) {
        Log::Error("{} needs at least one part, and a mesh on each", Describe());
        return;
    }

    const Mat4 worldToLocal = node().WorldMatrix().Inverse();
    Mesh merged;
    RefList<Node> bones;
    for (const Ref<MeshRenderer>& part : meshFilters) {
        const Mat4 partToLocal = worldToLocal * part->node().WorldMatrix();
        const size_t firstVertex = merged.Vertices.size();
        merged.Append(*part->GetMesh(), partToLocal);
        // Only the vertices just appended get this bone: after parts of 10 and 20 vertices, 0 to 9
        // have bone 0 and 10 to 29 have bone 1.
        for (Vertex& vertex : std::span(merged.Vertices).subspan(firstVertex))
            vertex.Bone = static_cast<uint16_t>(bones.size());
        // Takes a merged vertex back into its part's own space, from which the bone's current
        // matrix places it.
        merged.BindPoses.push_back(partToLocal.Inverse());
        bones.emplace_back(part->node());
        part->SetEnabled(false);
    }

    auto& skinned = node().GetOrAdd<SkinnedMeshRenderer>();
    skinned.SetMesh(Share(std::move(merged)));
    skinned.SetMaterial(meshFilters.front()->SharedMaterial());
    skinned.Bones = std::move(bones);
}

} // namespace gm
