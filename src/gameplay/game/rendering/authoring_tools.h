#pragma once

// Small tools for preparing a scene. What they destroy goes at once, not at the end of the frame.

#include "engine/render/mesh_renderer.h"

namespace gm {

// Hands its node's mesh to the parent, unless that has one, and destroys the node.
class MoveToParentMesh : public Component {
public:
    void Do();
};

// Gives all the active meshes at and below its node the same shadow settings.
class DisablerShadow : public Component {
public:
    ShadowCasting shadowCastingMode = ShadowCasting::Off;
    bool receiveShadows = false;

    void DisableAllShadow();
};

// Lets every mesh that is loaded be culled, and removes itself.
class EnablerDisablerAllOcclusion : public Component {
public:
    void Do();
};

// Marks the root of meshes that are combined into one.
class SimpleMeshCombineMaster : public PassiveComponent {
public:
    bool generateLightmapUV = false;
};

} // namespace gm
