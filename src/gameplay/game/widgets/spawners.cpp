/*
 * Puts new nodes into the scene: a grid of copies at the start, or one instance when a node is
 * disabled.
 */
#include "gameplay/game/widgets/spawners.h"

namespace gm {

void Cloner::OnStart() {
    if (!std::exchange(IsClone, false))
        return;
    for (int row = 0; row < Height; ++row) {
        // The node itself fills the first cell, so a Height of 2 and a Width of 3 make 5 copies.
        for (int column = row == 0 ? 1 : 0; column < Width; ++column) {
            Node& copy = Clone(node());
            copy.SetPose(node().Position() + Vec3{Offset * row, 0, Offset * column}, node().Rotation());
            // A clone is built afresh, and would clone itself in turn.
            if (const Ref<Cloner> cloner = copy.Get<Cloner>())
                cloner->IsClone = false;
        }
    }
}

void GenerateOnDisable::OnDisable() {
    if (!InstanceToGnt)
        return;
    Node& instance = InstanceToGnt.Instantiate(node().Parent());
    // Takes over the position only, not the rotation.
    instance.SetPosition(node().Position());
}

} // namespace gm
