#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace gm {

// Add it beside a camera to make colliders pressable: where no widget takes the pointer, its events go to the
// PointerHandler on or above the nearest collider under it. A press that was dragged is no click there.
class WorldPointer : public PassiveComponent {
public:
    LayerMask Layers = kAllLayers;

    // The node of the nearest collider under a window pixel, as seen by the live world pointer; or null.
    static Ref<Node> Pick(Vec2 pixels);

    void OnEnable() override;
};

} // namespace gm
