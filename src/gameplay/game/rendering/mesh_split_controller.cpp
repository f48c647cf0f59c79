/*
 * Cuts the node's mesh into child nodes and can bring the whole mesh back. Split removes the
 * children of the last run, hides the source renderer, has MeshSplitter sort the triangles by grid
 * cell, and makes a child of each piece. Clear deletes the children and shows the renderer again.
 * The source mesh is hidden but not altered, so a split can be repeated with other settings.
 */
#include "gameplay/game/rendering/mesh_split_controller.h"

#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"

namespace gm::MeshSplit {
namespace {

CollisionMesh CollisionMeshOf(const Mesh& mesh) {
    CollisionMesh solid{.Indices = mesh.Indices};
    for (const Vertex& vertex : mesh.Vertices)
        solid.Vertices.push_back(vertex.Position);
    return solid;
}

} // namespace

void MeshSplitController::Split() {
    // The old children go even when one of the checks below throws.
    DestroyChildren();
    if (GetUsedAxisCount() == 0)
        throw std::invalid_argument("You have to choose at least 1 axis.");
    const Ref<MeshRenderer> renderer = node().Get<MeshRenderer>();
    if (!renderer || !renderer->GetMesh())
        throw std::invalid_argument("MeshFilter component is required.");

    _baseMesh = renderer->GetMesh();
    // Set before the loop, because AddChild copies its settings from this renderer.
    _baseRenderer = renderer;
    _baseRenderer->SetEnabled(false);
    for (MeshSplitter::Piece& piece : MeshSplitter(Parameters).Split(*_baseMesh))
        _children.emplace_back(AddChild(std::move(piece)));
}

Node& MeshSplitController::AddChild(MeshSplitter::Piece piece) {
    Node& child = node().AddChild("SubMesh " + ToText(piece.Point));
    if (Parameters.UseParentLayer)
        child.SetLayer(node().Layer());

    auto& renderer = child.Add<MeshRenderer>(Share(std::move(piece.Triangles)));
    if (Parameters.UseParentStaticFlag)
        renderer.SetStatic(_baseRenderer->IsStatic());
    if (Parameters.UseParentMeshRendererSettings) {
        renderer.SetMaterial(_baseRenderer->SharedMaterial());
        renderer.Shadows = _baseRenderer->Shadows;
    }
    if (Parameters.GenerateColliders) {
        // The triangles were moved into the renderer above, so the collider's shape is read back
        // from there and not from the piece.
        const auto fit = Parameters.UseConvexColliders ? MeshCollider::Fit::Hull : MeshCollider::Fit::Triangles;
        child.Add<MeshCollider>(CollisionMeshOf(*renderer.GetMesh()), fit);
    }
    return child;
}

void MeshSplitController::Clear() {
    DestroyChildren();
    if (const Ref<MeshRenderer> renderer = node().Get<MeshRenderer>())
        renderer->SetEnabled(true);
}

void MeshSplitController::DestroyChildren() {
    // The member list is emptied before the first child is destroyed, and children that are
    // already gone are skipped.
    for (const Ref<Node>& child : std::exchange(_children, {})) {
        if (child)
            child->DestroyNow();
    }
}

int MeshSplitController::GetUsedAxisCount() const {
    // Each flag counts as 0 or 1.
    return Parameters.SplitAxisX + Parameters.SplitAxisY + Parameters.SplitAxisZ;
}

void MeshSplitController::OnFrame() {
    const Ref<MeshRenderer> renderer = DrawGridGizmosWhenSelected ? node().Get<MeshRenderer>() : nullptr;
    // A grid size of zero would be divided by below.
    if (!renderer || !renderer->GetMesh() || Parameters.GridSize <= 0)
        return;
    const Vec3 extents = renderer->GetMesh()->ComputeBounds().Size() / 2;
    // Half the mesh in cells, rounded up, plus one to spare: an extent of 2.5 on a grid of 1 gives
    // 4, so nine cells from -4 to 4.
    const auto reach = [&](int axis) { return CeilToInt(extents[axis] / Parameters.GridSize) + 1; };
    const Vec3 cell = node().LocalScale() * Parameters.GridSize;
    for (int x = -reach(0); x <= reach(0); ++x) {
        for (int y = -reach(1); y <= reach(1); ++y) {
            for (int z = -reach(2); z <= reach(2); ++z)
                DebugLines::WireBox(
                    Bounds::Around(node().Position() + cell * Vec3{float(x), float(y), float(z)}, cell));
        }
    }
}

} // namespace gm::MeshSplit
