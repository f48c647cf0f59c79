#pragma once

#include "engine/scene/node.h"
#include "gameplay/game/rendering/mesh_splitter.h"

namespace gm {
class MeshRenderer;
}

namespace gm::MeshSplit {

// Replaces the mesh of its node with a child for each cell of a grid. For preparing scenes: it destroys at once.
class MeshSplitController : public Component {
public:
    MeshSplitParameters Parameters;
    bool DrawGridGizmosWhenSelected = false; // shows the grid as debug lines

    // Throws when no axis is chosen or the node has no mesh.
    void Split();
    // Back to the whole mesh.
    void Clear();
    void DestroyChildren();
    int GetUsedAxisCount() const;

private:
    void OnFrame() override;
    Node& AddChild(MeshSplitter::Piece piece);

    MeshPtr _baseMesh;
    Ref<MeshRenderer> _baseRenderer;
    RefList<Node> _children;
};

} // namespace gm::MeshSplit
