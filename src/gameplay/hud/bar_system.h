#pragma once

#include "engine/scene/node.h"

namespace gm {

// A bar in the level's space, which keeps facing the camera whichever way its owner turns.
class BarSystem : public Component {
public:
    Ref<Node> Child;             // the visible bar, turned to a fixed angle
    Ref<Node> ProgressBar;       // the fill: its x scale is the value
    bool GlobalPosition = false; // stays at OffsetGlobalPos from its parent, in world space
    Vec3 OffsetGlobalPos;
    bool IsLookAtTarget = false; // turns toward the camera, in place of the fixed angle
    Quat ChildRotation = Quat::Euler({-62.2f, 55, 0});

    // Clamped to 0..1.
    void SetProcBarValue(float value);
    float Value() const { return ProgressBar->LocalScale().x; }

private:
    void OnLateFrame() override;
};

} // namespace gm
