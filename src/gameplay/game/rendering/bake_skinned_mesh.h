#pragma once

#include "engine/scene/component.h"

namespace gm {

class MeshRenderer;

// At its start, merges rigid parts into the SkinnedMeshRenderer on its node. They go on moving with their own nodes.
class BakeSkinnedMesh : public Component {
public:
    RefList<MeshRenderer> meshFilters; // the parts, in bone order

private:
    void OnStart() override;
};

} // namespace gm
