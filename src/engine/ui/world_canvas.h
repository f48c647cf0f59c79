#pragma once

#include "engine/render/dynamic_geometry.h"
#include "engine/ui/widget.h"

namespace gm {

// Shows its node's widgets in the world: a health bar, a progress ring, a name on a stand. They lie in the node's XY
// plane and read from its -Z side. Clipping and the pointer do not apply.
class WorldCanvas : public DynamicRenderer {
public:
    float UnitSize = 0.01f; // world units to one canvas unit, before the node's scale
    bool FacesCamera = false;
    bool AlwaysOnTop = false;

    void Draw(DynamicGeometry& geometry) override;
    void OnCreate() override;
    void OnLateFrame() override;
};

} // namespace gm
