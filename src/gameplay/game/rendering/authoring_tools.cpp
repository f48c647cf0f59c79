/*
 * Scene preparation steps that pass a mesh up to the parent, set shadows for a whole branch, or
 * simply remove their own component.
 */
#include "gameplay/game/rendering/authoring_tools.h"

namespace gm {

void MoveToParentMesh::Do() {
    const Ref<Node> parent = node().Parent();
    const Ref<MeshRenderer> own = node().Get<MeshRenderer>();
    if (!parent || !own) {
        Log::Error("{} needs a parent, and a mesh of its own", Describe());
        return;
    }
    Ref<MeshRenderer> heir = parent->Get<MeshRenderer>();
    // A renderer the parent already has keeps its materials and shadow settings, and may still
    // take the mesh below.
    if (!heir) {
        heir = parent->Add<MeshRenderer>();
        heir->SetMaterials(own->Materials());
        heir->Shadows = own->Shadows;
        heir->ReceiveShadows = own->ReceiveShadows;
    }
    if (!heir->GetMesh())
        heir->SetMesh(own->GetMesh());
    // The component goes with its node, so this has to be the last step.
    node().DestroyNow();
}

void DisablerShadow::DisableAllShadow() {
    for (const Ref<MeshRenderer>& renderer : node().GetAllInChildren<MeshRenderer>()) {
        renderer->Shadows = shadowCastingMode;
        renderer->ReceiveShadows = receiveShadows;
    }
}

// Our renderer culls every mesh as it is, so there is no switch to set.
void EnablerDisablerAllOcclusion::Do() {
    DestroyComponentNow();
}

} // namespace gm
